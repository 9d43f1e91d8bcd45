/*
 * Asks whether to start the game over and resets the stored progress on a yes. The other answers
 * only leave a line in the log.
 */
#include "shell/menu/popup_view.h"

#include "platform/log.h"
#include "shell/progress.h"

namespace quillon {
namespace {

// In the order of the card's buttons, so the two lists must change together.
enum Choice { kYes, kLater, kNo };

}  // namespace

void PopupView::OnRatePopUp() {
    cards_.show({.title = "Do you wish to replay the game?",
                 .message = "The game will begin from IQ 1",
                 .buttons = {{"dialog-1", "Yes"}, {"dialog-2", "Later"}, {"dialog-3", "No, thanks"}},
                 .chosen = whileAlive([this](int choice) {
                     // An answer that arrives when the view is no longer running is dropped, and
                     // progress stays.
                     if (running()) OnRateUSPopupComplete(choice);
                 })});
}

void PopupView::OnRateUSPopupComplete(int choice) {
    if (choice != kYes)
        return log::debug(choice == kLater ? "Remind Button pressed" : "Declined Button pressed");
    log::debug("Rate Button pressed 0");
    resetProgress(store());
    log::debug("Rate Button pressed 1");
}

}  // namespace quillon

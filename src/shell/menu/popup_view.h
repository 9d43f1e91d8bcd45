#pragma once

#include "engine/scene/component.h"
#include "platform/cards.h"

namespace quillon {

/// Asks, in a dialog of the phone's own, whether to play the game again from the start.
class PopupView : public Component {
public:
    explicit PopupView(Cards& cards) : cards_(cards) {}

    void wire() override { on("OnRatePopUp", &PopupView::OnRatePopUp); }

private:
    void OnRatePopUp();
    void OnRateUSPopupComplete(int choice);

    Cards& cards_;
};

}  // namespace quillon

/*
 * Answers the "ShareImage" event by writing a picture of the stage to the cache folder, opening
 * the share sheet with it, hiding the button and badge, and adding hints.
 */
#include "services/social/sharvo.h"

#include "platform/log.h"
#include "platform/private_files.h"
#include "services/social/screenshot.h"
#include "shell/hints.h"

namespace quillon {
namespace {

constexpr int kShareReward = 5;

}  // namespace

void Sharvo::wire() {
    shareButton_ = fields().object("PostScorebtn");
    rewardBadge_ = fields().object("Earnscoreimg");
    on("ShareImage", [this] { run(TakeSSAndShare()); });
}

Routine Sharvo::TakeSSAndShare() {
    co_await kEndOfFrame;
    const auto file = sheet_.cacheFolder() / "QLN.png";
    // A failed write ends the routine here, with the button still shown and no hints added.
    if (!writePrivateFile(file, screenshot(engine()))) {
        log::error("cannot write " + file.string());
        co_return;
    }
    sheet_.share({.files = {file}, .subject = "Quillon", .text = "Quillon"});
    shareButton_->hide();
    rewardBadge_->hide();
    addHints(store(), kShareReward);
}

}  // namespace quillon

#pragma once

#include "engine/scene/node.h"
#include "platform/share_sheet.h"

namespace quillon {

/// Hands a screenshot to the phone's share sheet, and pays for each one.
class Sharvo : public Component {
public:
    explicit Sharvo(ShareSheet& sheet) : sheet_(sheet) {}

    void wire() override;

private:
    Routine TakeSSAndShare();

    ShareSheet& sheet_;
    Ref<Node> shareButton_;
    Ref<Node> rewardBadge_;
};

/// Templates may carry these two; they have no behaviour.
class ScreenshotCapture : public Component {};
class ShareScreenshot : public Component {};

}  // namespace quillon

#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/scroll_view.h"
#include "platform/settings.h"

namespace quillon {

/// The loading spinner.
class LoadingPopUp : public Component {
public:
    void wire() override { on("PlayAudio", &LoadingPopUp::PlayAudio); }
    void update() override;

    /// Pauses the scene's music.
    void PlayAudio();
};

/// Holds back a panel's decline button, its child 4, for a moment.
class NothanksButton : public Component {
public:
    void wire() override;
    void onEnable() override { run(revealLater()); }

private:
    Routine revealLater();
};

/// Has an interstitial loaded whenever its panel is shown, so that one is ready when the panel is left.
class PanelRequest : public Component {
public:
    void onEnable() override;
};

/// Scrolls the credits from top to bottom, once.
class CreditsRoll : public Component {
public:
    void wire() override { cr_ = fields().object("cr").get<ScrollView>(); }
    void start() override { cr_->setPosition({0, 1}); }
    void update() override;

private:
    Ref<ScrollView> cr_;
};

/// Marks the rate panel; the rating itself is the HUD's.
class RateUsHandle : public Component {
public:
    void wire() override;
};

/// A developer's scene switcher, which no scene of the game needs.
class Controller : public Component {
public:
    void wire() override;
};

/// The game's name and keys as outside services know them.
struct Constants {
    explicit Constants(const Settings& settings)
        : apiKey(settings.get("apiKey")), secretKey(settings.get("secretKey")) {}

    std::string apiKey;
    std::string secretKey;
    std::string gameName = "Mirrow";
};

}  // namespace quillon

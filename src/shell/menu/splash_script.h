/*
 * Declares the component behind the splash screens, the home screen and the daily reward. wire()
 * fills the node references and registers handlers by event name; start() and update() rely on
 * those references being filled.
 */
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "shell/adverts.h"
#include "shell/menu/menu_return.h"
#include "shell/pages.h"

namespace quillon {

/// The start-up and the main menu.
class SplashScript : public Component {
public:
    SplashScript(const MenuReturn& menuReturn, Pages& pages, Banner& banner)
        : menuReturn_(menuReturn), pages_(pages), banneradsobj_(banner) {}

    // These three nodes are shown or hidden by the login state in the store.
    Ref<Node> fbLoginPopup;
    Ref<Node> HomeFBLogin;
    Ref<Node> MainMenuSettingFBLogin;

    void wire() override;
    void start() override;
    void update() override;

private:
    void readFields();
    Routine splash();
    void Goodluck_to_Nimbleo();
    void ToMenu();
    void showHome();
    void offerDailyReward();
    void GetDailyRewardCheat(const std::string& amount);
    void SettingPanelOpen();
    void CalculateDailyRewardNotification();

    // Held by reference, so all three objects must outlive this component.
    const MenuReturn& menuReturn_;
    Pages& pages_;
    Banner& banneradsobj_;

    Ref<Node> AppnameRef;
    Ref<Node> GoodluckRef;
    Ref<Node> NimbleoRef;
    Ref<Node> HomeScreenRef;
    Ref<Node> SettingScreenRef;
    Ref<Node> Musicref;
    Ref<Node> cheatTextRef;
    Ref<Node> RemoveAdsButton;
    Ref<Node> likeUsButton;
    Ref<Node> DailyRewardCheatScreen;
    Ref<Node> DailyRewardCheatPopup;
    Ref<Node> CheatReceiveText;

    std::string AppOpenDatetime;  ///< The date of the set-up.
};

}  // namespace quillon

/*
 * Runs the menu scene from its first frame, either as a chain of splash screens or, on a return to
 * the menu, with the home screen at once. The chain starts in splash(), and Goodluck_to_Nimbleo
 * and ToMenu carry it on when their events arrive. ToMenu leads to the home screen or to the daily
 * reward, depending on whether the stored reward date equals the one taken in start(). Closing the
 * reward pop-up ends in showHome() too. Login state, hint balance and reward day are kept in the
 * store and not in fields here.
 */
#include "shell/menu/splash_script.h"

#include "engine/engine.h"
#include "engine/parsing.h"
#include "platform/log.h"
#include "shell/first_run.h"
#include "shell/hints.h"
#include "shell/menu/daily_reminder.h"
#include "shell/progress.h"
#include "shell/scenes.h"
#include "shell/sound_settings.h"

namespace quillon {
namespace {

constexpr float kAppNameSeconds = 2;
constexpr float kReminderDelaySeconds = 5;
constexpr std::string_view kReminderTime = "08:00:AM";
constexpr int kRewardDays = 7;

/// Children of a day's button.
enum DayPart { kTodayMark = 1, kOtherDayMark = 2 };

}  // namespace

void SplashScript::readFields() {
    Fields& scene = fields();
    AppnameRef = scene.object("AppnameRef");
    GoodluckRef = scene.object("GoodluckRef");
    NimbleoRef = scene.object("NimbleoRef");
    HomeScreenRef = scene.object("HomeScreenRef");
    SettingScreenRef = scene.object("SettingScreenRef");
    Musicref = scene.object("Musicref");
    cheatTextRef = scene.object("cheatTextRef");
    RemoveAdsButton = scene.object("RemoveAdsButton");
    likeUsButton = scene.object("likeUsButton");
    fbLoginPopup = scene.object("fbLoginPopup");
    HomeFBLogin = scene.object("HomeFBLogin");
    MainMenuSettingFBLogin = scene.object("MainMenuSettingFBLogin");
    DailyRewardCheatScreen = scene.object("DailyRewardCheatScreen");
    DailyRewardCheatPopup = scene.object("DailyRewardCheatPopup");
    CheatReceiveText = scene.object("CheatReceiveText");
}

void SplashScript::wire() {
    // The fields come first, because wireSoundToggles() below needs Musicref as soon as it is
    // called.
    readFields();
    on("Goodluck_to_Nimbleo", &SplashScript::Goodluck_to_Nimbleo);
    on("ToMenu", &SplashScript::ToMenu);
    on("CalculateDailyRewardNotification", &SplashScript::CalculateDailyRewardNotification);
    on("GetDailyRewardCheat", &SplashScript::GetDailyRewardCheat);
    on("DailyRewardCheatPopupClose", &SplashScript::showHome);
    on("SettingPanelOpen", &SplashScript::SettingPanelOpen);
    on("OnPlayButton", [this] { engine().loadScene(kGameplayScene); });
    on("OnMoreGamesButton", [this] { pages_.openStorePage(); });
    on("OnRateUSButton", [this] { pages_.rate(); });
    on("LikeUsOnFB", [this] { pages_.like(*likeUsButton); });
    on("OnResateButton", [this] { resetProgress(store()); });
    wireSoundToggles(*this, *Musicref, [] { return true; });
}

void SplashScript::start() {
    const LocalTime now = engine().platform().clock.now();
    engine().platform().device.keepScreenAwake();
    // Defaults go in before the sound settings, the hint balance and the flags below are read.
    writeDefaults(store(), now);
    applySoundSettings(engine(), *SettingScreenRef, *Musicref);
    AppOpenDatetime = formatTime(now, kRewardDateFormat);

    cheatTextRef->setText(hintBalanceText(store()));
    if (store().getInt(key::kHideRemoveAdsButton) == 1) RemoveAdsButton->hide();
    likeUsButton->interactable = store().getInt(key::kLiked) == 0;
    if (store().getInt(key::kReminderScheduled) == 0) {
        log::debug("First time");
        // wire() registers the handler under this name, so the two strings must stay the same.
        invoke("CalculateDailyRewardNotification", kReminderDelaySeconds);
    }

    // This branch bypasses ToMenu(), so coming back to the menu offers no daily reward.
    if (menuReturn_.isMenu) {
        showHome();
    } else {
        run(splash());
    }
}

void SplashScript::update() {
    // Pages and GetDailyRewardCheat() change the balance without touching this text, so it is
    // refreshed on every update.
    cheatTextRef->setText(hintBalanceText(store()));
    if (store().getInt(key::kBannerRequested) == 1) banneradsobj_.hideBanner();
}

/// The two later screens move on by their own animations.
Routine SplashScript::splash() {
    AppnameRef->show();
    co_await Wait{kAppNameSeconds};
    AppnameRef->hide();
    GoodluckRef->show();
}

void SplashScript::Goodluck_to_Nimbleo() {
    GoodluckRef->hide();
    NimbleoRef->show();
}

void SplashScript::ToMenu() {
    log::debug("Reward day " + std::to_string(store().getInt(key::kRewardDay)));
    NimbleoRef->hide();
    // The dates are compared as text, so both must be written in kRewardDateFormat.
    if (store().getString(key::kRewardDate) == AppOpenDatetime) {
        showHome();
    } else {
        offerDailyReward();
    }
}

// Also handles the closing of the reward pop-up, so it hides two nodes that the direct route from
// start() has not opened. The login nodes show until loggedIn() is true.
void SplashScript::showHome() {
    DailyRewardCheatPopup->hide();
    DailyRewardCheatScreen->hide();
    HomeScreenRef->show();
    fbLoginPopup->setActive(!loggedIn(store()));
    HomeFBLogin->setActive(!loggedIn(store()));
}

void SplashScript::offerDailyReward() {
    int today = store().getInt(key::kRewardDay);
    // The day's button is the only way out of the screen, so there must be one.
    if (today < 1 || today > kRewardDays) today = 1;

    DailyRewardCheatScreen->show();
    for (int index = 0; index < kRewardDays; ++index) {
        // Buttons are matched by name, not by position: on day 3 the child named 3 can be pressed
        // and shows the mark for today, and the others show the other mark.
        Node& day = DailyRewardCheatScreen->child(index);
        day.interactable = day.name == std::to_string(today);
        day.child(kTodayMark).setActive(day.interactable);
        day.child(kOtherDayMark).setActive(!day.interactable);
    }
    // The next day and the date are stored as the screen opens, before a button is pressed. Day 3
    // gives 3 % 7 + 1 = 4, and day 7 gives 0 + 1 = 1, which starts the cycle again.
    store().setInt(key::kRewardDay, today % kRewardDays + 1);
    store().setString(key::kRewardDate, AppOpenDatetime);
}

void SplashScript::GetDailyRewardCheat(const std::string& amount) {
    DailyRewardCheatPopup->show();
    CheatReceiveText->setText(hintsReceivedText(amount));
    // An amount that does not parse as a number counts as 0 hints.
    addHints(store(), parseNumber<int>(amount).value_or(0));
}

void SplashScript::SettingPanelOpen() {
    HomeScreenRef->hide();
    SettingScreenRef->show();
    MainMenuSettingFBLogin->setActive(!loggedIn(store()));
}

void SplashScript::CalculateDailyRewardNotification() {
    log::debug("Calculate Daily Reward Out");
    // Without a DailyReminder on this same node nothing is scheduled.
    if (auto* reminder = node().component<DailyReminder>()) reminder->SetDailyRewardReminder(kReminderTime);
}

}  // namespace quillon

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "shell/hud/answer_document.h"
#include "shell/hud/current_level.h"

namespace quillon {

class Pages;
struct MenuReturn;

/// The hub of the gameplay scene: it places the level, and owns the countdown and the panels. Each group of
/// panels has a source file of its own.
class IngameHudHandling : public Component {
public:
    IngameHudHandling(MenuReturn& menuReturn, Pages& pages) : menuReturn_(menuReturn), pages_(pages) {}

    float CounterTime = 300;     ///< The countdown, in seconds.
    bool isIQpause = false;      ///< Not a pause: set while the countdown runs, clear while it stands still.
    bool isCheatActive = false;  ///< Set while any modal panel is open, not only one that sells hints.
    bool isCheatDone = false;    ///< A bought answer is on show.
    bool isTimeOver = false;
    bool isGameComplate = false;
    bool SkipIqVideoPlay = false;    ///< A skip has been confirmed, and is not over yet.
    int After3IQGetBonusCheats = 0;  ///< Drawn for the bonus video, and not yet credited.

    AnswerDocument RightAns;
    std::vector<std::string> MSprites;

    Ref<Node> timerTextRef;
    Ref<Node> iqQuestionText;
    Ref<Node> LevelParentRef;
    Ref<Node> RightAnsRef;
    Ref<Node> wrongpanel;
    Ref<Node> flunkPanel;
    Ref<Node> Levelfailed;
    Ref<Node> LevelCompleteref;
    Ref<Node> After3IQPopupScreenRef;
    Ref<Node> Ms3Cheat;
    Ref<Node> Ms11Cheat;
    Ref<Node> Level6RightAnsRefBtn;
    Ref<Node> LifeImage;
    Ref<Node> rateUsPanel;
    Ref<Node> GamePlaySettingFBLogin;

    // The parts that the scene's layout fixes by index

    Node& topBar() const { return node().child(0); }
    Node& intro() const { return node().child(1); }
    Node& countdownBlock() const { return node().child(2); }
    Node& livesBlock() const { return node().child(4); }
    Node& livesText() const { return livesBlock().child(0); }
    Node& heartShine() const { return node().child(5); }
    Node& finalConfetti() const { return node().child(8); }
    Node& canvasButton() const { return node().parent()->child(0); }

    // For the level controllers

    /// Null between a level's end and the next scene load.
    CurrentLevel* currentLevel() const;
    /// Replaces the level on show, if any, by the stored one; by the first if there is no such level.
    void placeStoredLevel();
    /// Starts the countdown of the level on show, except at the first level.
    void runCountdownFrom(float seconds);
    void removeLevel();
    void showLives();
    void showRightAnswer(const Explanation& explanation);
    /// Goes from the out-of-lives panel to the level-failed screen.
    void showLevelFailed();
    void OnSoundPause();
    void OnSoundPlay();
    /// The lives or the time have run out.
    bool failed() const;
    /// A panel lies over the level, so a press is meant for that panel.
    bool covered() const;

    // For the advert and purchase services

    void NoThanks();
    void OnLevelComplateplayclose();
    void aftervideowatch(int cheatscollect);
    void aftervideowatchSkipIQ() { run(skipLevel()); }

    void wire() override;
    void start() override;
    void update() override;

private:
    void restoreForNewLevel();
    /// The stored level, or the first if there is no such level.
    int placeableLevel() const;
    /// While the answer card shows, so that the change of level takes no longer than a step.
    void prepareStoredLevel();
    void OnTimerCalculation();
    void OnAnywereClick();
    /// Unless the level has been answered meanwhile.
    void resumeCountdown();
    void openModal();
    void closeModal();

    // hud_pause.cpp
    void wirePause();
    void OnPauseButton();
    void OnStarRateUs();

    // hud_hints.cpp
    void wireHints();
    void OnCheatButton();
    void OnCheatYesButton();
    void revealAnswer(const CurrentLevel& level);
    void closeBoughtAnswer();
    void showAnswerCard(const Explanation& explanation, bool withPrompt);

    // hud_endings.cpp
    void wireEndings();
    void OnCheatUse();
    void OnLevelFailed();
    void OnLevelComplateplay();
    void reloadScene();

    // hud_offers.cpp
    void wireOffers();
    void ClickBonusCheats();
    void NoThanksAfter3IQPopup();
    void YesSkipIQButton();
    Routine skipLevel();

    MenuReturn& menuReturn_;
    Pages& pages_;
    int timerScore_ = 500;    ///< The seconds with which a scene load at level 9 starts.
    float startSeconds_ = 0;  ///< The scene's countdown, at which the first level's stands.
    // The font weights of a bought answer: at one level, and at all the others.
    int changeFont = kRegularWeight;
    int changeFont1 = kRegularWeight;

    Ref<Node> Musicref;
    Ref<Node> BGmusicRef;
    Ref<Node> PauseScreenRef;
    Ref<Node> pauseCheatBox;
    Ref<Node> SettingScreenRef;
    Ref<Node> likeUsButton;
    Ref<Node> RemoveAdsButton;
    Ref<Node> HintPanelRef;
    Ref<Node> CheateAskPanel;
    Ref<Node> HintValueTextRef;
    Ref<Node> SpecialIAPRef;
    Ref<Node> CheatScreen;
    Ref<Node> CreaditScreen;
    Ref<Node> After3IQGetCheatsPopup;
    Ref<Node> After3IQGetCheatsPopupText;
    Ref<Node> SkipIQPopupRef;

    std::optional<PreparedTemplate> nextLevel_;
};

}  // namespace quillon

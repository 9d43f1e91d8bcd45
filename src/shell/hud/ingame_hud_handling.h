#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "shell/hud/answer_document.h"
#include "shell/hud/current_level.h"

namespace quillon {

/// The hub of the gameplay scene: it places the level, and owns the countdown and the panels.
class IngameHudHandling : public Component {
public:
    float CounterTime = 300;     ///< The countdown, in seconds.
    bool isIQpause = false;      ///< True while the countdown RUNS.
    bool isCheatActive = false;  ///< A modal panel is open.
    bool isCheatDone = false;    ///< A bought answer is on show.
    bool isTimeOver = false;
    bool isGameComplate = false;

    AnswerDocument RightAns;
    std::vector<std::string> MSprites;

    Ref<Node> timerTextRef;
    Ref<Node> iqQuestionText;
    Ref<Node> LevelParentRef;
    Ref<Node> RightAnsRef;
    Ref<Node> SettingScreenRef;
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
    Ref<Node> Musicref;
    Ref<Node> BGmusicRef;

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
    void removeLevel();
    void showLives();
    void showRightAnswer(const Explanation& explanation);
    /// Goes from the out-of-lives panel to the level-failed screen.
    void showLevelFailed();
    void OnSoundPause();
    void OnSoundPlay();

    void wire() override;
    void start() override;
    void update() override;

private:
    void wireFlows();
    void restoreForNewLevel();
    void OnTimerCalculation();
    void showAnswerCard(const Explanation& explanation, bool withPrompt);
    void closeBoughtAnswer();
    void OnAnywereClick();

    int timerScore_ = 500;  ///< The seconds with which a scene load at level 9 starts.
};

}  // namespace quillon

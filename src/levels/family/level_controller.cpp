/*
 * Takes a level from its set-up to its exit. wire() finds the HUD, registers the shared handlers
 * and lets the class's own function add mechanics, which update() then steps. Two flags carry the
 * outcome: solved_ stops the mechanics and further mistakes, and answered_ arms the press that
 * leaves. A delayed answer sets solved_ first and answered_ only when its named handler runs, so
 * the two can differ for a while.
 */
#include "levels/family/level_controller.h"

#include <algorithm>
#include <limits>

#include "engine/parsing.h"
#include "engine/widgets/animation.h"
#include "shell/progress.h"

namespace quillon {
namespace {

constexpr float kWrongAnswerPenaltySeconds = 10;
constexpr float kVerdictSeconds = 1;
constexpr int kHudChildOfCanvas = 2;
constexpr int kTimeChildOfLevelComplete = 1;
constexpr int kBadgeChildOfLevelComplete = 6;

// Wraps a plain function as a mechanic, so that it stops like the others once the level is solved.
class EachFrame : public Mechanic {
public:
    EachFrame(LevelController& level, Reaction work) : Mechanic(level), work_(std::move(work)) {}
    void update() override { work_(); }

private:
    Reaction work_;
};

bool contains(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

void LevelController::wire() {
    hud_ = node().parent()->parent()->child(kHudChildOfCanvas).get<IngameHudHandling>();
    // Has to be set before buildLevel(), which picks the level's function by it. A name that does
    // not parse counts as level 0.
    number_ = parseNumber<int>(node().name).value_or(0);

    on("CompleteLevelAns", [this] { CompleteLevelAns(); });
    on("LevelWrongAns", [this] { LevelWrongAns(); });
    on("OnWrongAnswer", [this] { hud().wrongpanel->hide(); });
    on("OnGameOver", [this] { hud().showLevelFailed(); });
    known_ = buildLevel();
}

void LevelController::start() {
    hud().iqQuestionText->setText(std::to_string(number_) + " of " + std::to_string(kLastLevel));
    if (setUp_) setUp_();

    const auto offerAt = [this](const std::vector<int>& levels, Node& popup) {
        if (!contains(levels, number_)) return;
        popup.show();
        hud().isIQpause = false;
    };
    offerAt(offers_.ms3Cheat, *hud().Ms3Cheat);
    offerAt(offers_.ms11Cheat, *hud().Ms11Cheat);
    hud().intro().get<Animation>().play();
}

void LevelController::update() {
    if (!known_) return;
    for (const auto& mechanic : mechanics_) {
        // Tested before each mechanic, not once per frame, because one of them may solve the level
        // partway through the loop. None may call use() from here, since growing mechanics_ would
        // invalidate the iteration.
        if (!solved_) mechanic->update();
    }

    // An answer given in the loop above already counts here, so the press that gave it could also
    // leave. A delayed answer of 0 seconds avoids that.
    if (!answered_ || hud().covered() || !touches().pressed()) return;
    if (number_ == kFirstLevel) {
        goToStoredLevel();
    } else {
        leave();
    }
}

void LevelController::show(std::initializer_list<int> children) const {
    for (const int index : children) child(index).show();
}

void LevelController::hide(std::initializer_list<int> children) const {
    for (const int index : children) child(index).hide();
}

void LevelController::eachFrame(Reaction work) {
    use<EachFrame>(std::move(work));
}

Reaction LevelController::answerOn(std::string handlerName, Answer answer) {
    Reaction reaction = [this, answer = std::move(answer)] { rightAnswer(answer); };
    on(std::move(handlerName), reaction);
    return reaction;
}

Reaction LevelController::delayedAnswerOn(std::string handlerName, float seconds, Answer answer) {
    answerOn(handlerName, std::move(answer));
    return [this, seconds, handlerName = std::move(handlerName)] { answerAfter(seconds, handlerName); };
}

void LevelController::useHudAnswerButton(Reaction pressed) {
    hudAnswer_ = std::move(pressed);
    hud().Level6RightAnsRefBtn->show();
}

void LevelController::onHudAnswerButton() {
    if (hudAnswer_) hudAnswer_();
}

void LevelController::onAnyPress() {
    if (anyPress_) anyPress_();
}

Explanation LevelController::explanation() const {
    Explanation explanation{hud().RightAns.explanation(number_)};
    if (amend_) amend_(explanation);
    return explanation;
}

void LevelController::rightAnswer(const Answer& answer) {
    // failed() is tested first, so a failed level leaves answered_ unset.
    if (hud().failed() || std::exchange(answered_, true)) return;
    solved_ = true;

    hud().showRightAnswer(explanation());
    store().setInt(key::kLevel, number_ == kLastLevel ? kFirstLevel : number_ + 1);
    store().setFloat(key::kCarriedSeconds, hud().CounterTime);
    if (answer.stopsCountdown) hud().isIQpause = false;

    // Hiding comes first, so an index in both lists ends up visible.
    for (const int index : answer.hide) child(index).hide();
    for (const int index : answer.show) child(index).show();
    if (answer.then) answer.then();
    cue("right");
    play(answer.sound);
    // Otherwise a pinned finger would stay the primary pointer, and no click could leave the level.
    device().letGo();
}

void LevelController::answerAfter(float seconds, std::string handlerName) {
    // solved_ is set at once, so a mistake during the wait costs nothing and a second call
    // schedules nothing. rightAnswer() tests answered_ instead, which lets the delayed handler
    // through.
    if (!std::exchange(solved_, true)) invoke(std::move(handlerName), seconds);
}

void LevelController::judge(bool right, const Answer& answer) {
    if (right) {
        rightAnswer(answer);
    } else {
        LevelWrongAns();
    }
}

int LevelController::livesBeforeMistake() const {
    return store().getInt(key::kLives);
}

void LevelController::LevelWrongAns() {
    if (solved_ || hud().Levelfailed->active()) return;
    play(sound::kLooseLife);
    hud().CounterTime -= kWrongAnswerPenaltySeconds;
    // The lower bound keeps the subtraction from overflowing at the smallest int. With 3 lives
    // this stores 2; with 1 it stores 0 and takes the game-over branch below.
    const int lives = std::max(livesBeforeMistake(), std::numeric_limits<int>::min() + 1) - 1;
    store().setInt(key::kLives, lives);
    hud().showLives();
    cue("wrong");

    if (lives > 0) {
        hud().wrongpanel->show();
        hud().wrongpanel->cue("wrong");
        invoke("OnWrongAnswer", kVerdictSeconds);
    } else {
        hud().flunkPanel->show();
        invoke("OnGameOver", kVerdictSeconds);
        onOutOfLives();
    }
}

void LevelController::goToStoredLevel(float bonusSeconds) {
    hud().placeStoredLevel();
    // With 40 seconds left, CompleteLevelAns() restarts the countdown from 340, while the press
    // that leaves the first level passes no bonus and restarts it from 40.
    hud().runCountdownFrom(hud().CounterTime + bonusSeconds);
}

void LevelController::CompleteLevelAns() {
    goToStoredLevel(kNextLevelBonusSeconds);
}

void LevelController::leaveFor(Node& screen) {
    screen.show();
    hud().CounterTime += kNextLevelBonusSeconds;
    hud().node().hide();
    hud().OnSoundPause();
    hud().removeLevel();
    play(sound::kLevelCompletion);
}

void LevelController::leaveForLevelComplete(int badge) {
    Node& screen = *hud().LevelCompleteref;
    screen.child(kBadgeChildOfLevelComplete).child(0).setPicture(hud().MSprites.at(badge));
    screen.child(kTimeChildOfLevelComplete).child(0).setText(store().getString(key::kCountdownText));
    leaveFor(screen);
}

}  // namespace quillon

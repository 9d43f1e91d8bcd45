/*
 * Places the stored level in the gameplay scene and runs its countdown. wire() must come before
 * start() and update(), which use the objects it finds. Each update() ticks the clock, hands a
 * press to the level and, once the level is answered, prepares the stored one. Panels stop the
 * clock through openModal, and closeModal lets it run again if the level still needs it. The level
 * number, the lives and the carried time pass from one scene load to the next through the store.
 */
#include "shell/hud/ingame_hud_handling.h"

#include <cmath>
#include <utility>

#include "engine/painter.h"
#include "engine/widgets/audio_source.h"
#include "shell/hints.h"
#include "shell/hud/countdown_text.h"
#include "shell/progress.h"
#include "shell/sound_settings.h"

namespace quillon {
namespace {

constexpr int kFreshTimeLevel = 9;
constexpr int kLoweredBarLevel = 26;
constexpr int kHiddenCountdownLevel = 151;
constexpr Vec2 kLoweredBarOffset{0, -50};
// How long the flunk panel stands before the TimeOver event brings the level-failed screen.
constexpr float kOutOfTimeSeconds = 1;

std::string levelPath(int level) {
    return "Levels/" + std::to_string(level);
}

}  // namespace

void IngameHudHandling::wire() {
    Fields& scene = fields();
    CounterTime = scene.number("CounterTime", CounterTime);
    // Kept apart because CounterTime runs down, while the first level has to show the full time
    // whenever it is placed.
    startSeconds_ = CounterTime;
    timerScore_ = static_cast<int>(scene.number("timerScore", static_cast<float>(timerScore_)));
    timerTextRef = scene.object("timerTextRef");
    iqQuestionText = scene.object("iqQuestionText");
    LevelParentRef = scene.object("LevelParentRef");
    Level6RightAnsRefBtn = scene.object("Level6RightAnsRefBtn");
    LifeImage = scene.object("LifeImage");
    Musicref = scene.object("Musicref");
    BGmusicRef = scene.object("BGmusicRef");

    on("OnAnywereClick", &IngameHudHandling::OnAnywereClick);
    on("OnLevel6RightAns", [this] {
        if (CurrentLevel* level = currentLevel()) level->onHudAnswerButton();
    });
    wirePause();
    wireHints();
    wireEndings();
    wireOffers();
}

void IngameHudHandling::start() {
    RightAns = AnswerDocument(engine().platform().resources);
    // Comes before the level number is read, because placing may set the stored level back to the
    // first.
    placeStoredLevel();
    const int level = storedLevel(store());
    if (level != kFirstLevel) showLives();
    // Level 9 starts afresh and the others go on with the carried time. At the first level
    // runCountdownFrom ignores the seconds given here.
    runCountdownFrom(level == kFreshTimeLevel ? static_cast<float>(timerScore_)
                                              : store().getFloat(key::kCarriedSeconds));
    applySoundSettings(engine(), *SettingScreenRef, *Musicref);
    if (store().getInt(key::kLiked) == 0) likeUsButton->hide();
    if (store().getInt(key::kHideRemoveAdsButton) == 1) RemoveAdsButton->hide();
}

void IngameHudHandling::update() {
    const int level = storedLevel(store());
    // A message left in the store for one reading. If it were not cleared, every step would set
    // the clock running again, even behind an open panel.
    if (store().getInt(key::kResumeAfterPurchase) == 1) {
        resumeCountdown();
        store().setInt(key::kResumeAfterPurchase, 0);
    }
    if (isIQpause) {
        OnTimerCalculation();
        // At level 151 the clock gets a single tick each time it is set running. It is then
        // stopped and its block hidden, so the time left is almost untouched.
        if (level == kHiddenCountdownLevel) isIQpause = false;
        countdownBlock().setActive(level != kHiddenCountdownLevel);
    }
    if (engine().touches().pressed()) {
        OnAnywereClick();
        // The level has had the press first. If it replied with showRightAnswer, isCheatDone is
        // clear by now and the new card stays up.
        if (isCheatDone) closeBoughtAnswer();
    }
    pauseCheatBox->setText(hintBalanceText(store()));
    if (const CurrentLevel* shown = currentLevel(); shown && shown->answered()) prepareStoredLevel();
}

void IngameHudHandling::OnTimerCalculation() {
    // Taken before the subtraction, so the full starting time is seen: at 60 seconds the text is
    // "01.00", and a step of 0.02 later it is "00.59".
    const std::string text = countdownText(CounterTime);
    CounterTime -= engine().frameTime();
    timerTextRef->setText(text);
    store().setStringLazily(key::kCountdownText, text);
    if (CounterTime > 0) return;

    isIQpause = false;
    // An answer given, or under way, as the time runs out still counts: the clock rests at 0 and
    // no failure follows.
    if (const CurrentLevel* level = currentLevel(); level && level->solved()) {
        CounterTime = 0;
        return;
    }
    // Set before the check for an earlier failure, so that reloadScene stores fresh time also when
    // the lives ran out first.
    isTimeOver = true;
    if (failed()) return;
    flunkPanel->show();
    flunkPanel->cue("time-over");
    OnSoundPause();
    // wireEndings binds this event to showLevelFailed, which hides the flunk panel again.
    invoke("TimeOver", kOutOfTimeSeconds);
}

void IngameHudHandling::runCountdownFrom(float seconds) {
    // The first level is a gift: its countdown stands still at the scene's time, however it is reached.
    const bool gift = storedLevel(store()) == kFirstLevel;
    isIQpause = !gift;
    CounterTime = gift ? startSeconds_ : seconds;
    // An infinite time would never run out. It and NaN become 0, which ends a running countdown at
    // its first tick.
    if (!std::isfinite(CounterTime)) CounterTime = 0;
    timerTextRef->setText(countdownText(CounterTime));
}

void IngameHudHandling::resumeCountdown() {
    const CurrentLevel* level = currentLevel();
    // Also stands still where there is no level, between the end of one and the next scene load.
    isIQpause = level && !level->answered();
}

void IngameHudHandling::NoThanks() {
    // A purchase that fails in the shop comes here too, and must not cost time behind the pause screen.
    if (!isCheatActive) resumeCountdown();
}

void IngameHudHandling::openModal() {
    // The flag does not count openings: OnCheatButton and revealAnswer may both call this, and one
    // closeModal ends it.
    isCheatActive = true;
    isIQpause = false;
}

void IngameHudHandling::closeModal() {
    isCheatActive = false;
    resumeCountdown();
    // resumeCountdown does not know of the first level's standing clock, and would have set it
    // running.
    if (storedLevel(store()) == kFirstLevel) isIQpause = false;
}

bool IngameHudHandling::failed() const {
    return flunkPanel->active() || Levelfailed->active();
}

bool IngameHudHandling::covered() const {
    return isCheatActive || failed() || Ms3Cheat->active() || Ms11Cheat->active();
}

void IngameHudHandling::OnAnywereClick() {
    if (CurrentLevel* level = currentLevel()) level->onAnyPress();
}

CurrentLevel* IngameHudHandling::currentLevel() const {
    for (const Node* level : LevelParentRef->paintOrder()) {
        // A level that was told to go can still be among the children beside its replacement, so
        // doomed ones are passed over.
        if (!level->doomed()) return level->component<CurrentLevel>();
    }
    return nullptr;
}

int IngameHudHandling::placeableLevel() const {
    const int level = storedLevel(store());
    return engine().hasTemplate(levelPath(level)) ? level : kFirstLevel;
}

void IngameHudHandling::prepareStoredLevel() {
    const std::string path = levelPath(placeableLevel());
    // update() calls this at every step while the answer shows, and the work is done once for each
    // path. A change of the stored level gives another path, and a new preparation.
    if (nextLevel_ && nextLevel_->path == path) return;
    nextLevel_ = engine().prepare(path);
    engine().foreshow(
        [this] {
            DrawList soon;
            // Looks at nextLevel_ when the callback runs, since the preparation may have been
            // replaced or used up by then.
            if (nextLevel_ && nextLevel_->root) soon = engine().lookOf(*nextLevel_->root, *LevelParentRef);
            // Some levels open with an offer, whose pictures were last drawn long before.
            for (const Node* offer : {Ms3Cheat.get(), Ms11Cheat.get()}) {
                paintAsShown(*offer, engine().platform().media, soon);
            }
            return soon;
        },
        *this);
}

void IngameHudHandling::placeStoredLevel() {
    const int level = placeableLevel();
    // Writes the fallback back: with a stored level that has no template, the store would
    // otherwise name one level and the scene show another.
    if (level != storedLevel(store())) store().setInt(key::kLevel, level);

    removeLevel();
    restoreForNewLevel();
    // Only level 26 moves the parts. The others set a zero offset, which undoes the move when a
    // level follows it in the same scene.
    const Vec2 barOffset = level == kLoweredBarLevel ? kLoweredBarOffset : Vec2{};
    for (Node* part : {&topBar(), &countdownBlock(), &livesBlock(), &heartShine()}) {
        part->layout.fillParent(barOffset, barOffset);
    }
    // A skip, or a change of the stored level, leaves a preparation that is another level's.
    const std::string path = levelPath(level);
    // Emptied whether it fits or not, so that a preparation is used at most once and a stale one
    // does not linger.
    const std::optional<PreparedTemplate> prepared = std::exchange(nextLevel_, std::nullopt);
    engine().foreshow({}, *this);
    // A preparation counts only if its path is this level's and it has a root; otherwise the
    // template is instantiated by path.
    if (prepared && prepared->path == path && prepared->root) {
        engine().instantiate(*prepared->root, *LevelParentRef, std::to_string(level));
    } else {
        engine().instantiate(path, *LevelParentRef, std::to_string(level));
    }
}

void IngameHudHandling::removeLevel() {
    for (Node* level : LevelParentRef->paintOrder()) level->destroy();
    RightAnsRef->hide();
    engine().disownFingers();
}

/// Takes back what a level may have done to the HUD, or left pending in it.
void IngameHudHandling::restoreForNewLevel() {
    Level6RightAnsRefBtn->hide();
    LifeImage->child(0).show();
    LifeImage->child(1).hide();
    heartShine().show();
    intro().show();
    wrongpanel->hide();
    canvasButton().interactable = true;
}

void IngameHudHandling::showLives() {
    livesText().setText(std::to_string(store().getInt(key::kLives)));
}

void IngameHudHandling::OnSoundPause() {
    BGmusicRef->get<AudioSource>().pause();
}

void IngameHudHandling::OnSoundPlay() {
    // Coming back from the pause screen must not start music that the player has switched off.
    if (store().getInt(key::kMusic) == 1) BGmusicRef->get<AudioSource>().play();
}

}  // namespace quillon

#include "shell/hud/ingame_hud_handling.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets/audio_source.h"
#include "shell/hud/countdown_text.h"
#include "shell/progress.h"
#include "shell/sound_settings.h"
#include "shell/sounds.h"

namespace quillon {
namespace {

constexpr int kFreshTimeLevel = 9;
constexpr int kLoweredBarLevel = 26;
constexpr int kHiddenCountdownLevel = 151;
constexpr Vec2 kLoweredBarOffset{0, -50};
constexpr float kOutOfTimeSeconds = 1;

/// The children of the answer card's body.
enum CardPart { kCardText, kCardPrompt, kCardTick, kFirstCardPicture, kLastCardPicture };

std::string levelPath(int level) {
    return "Levels/" + std::to_string(level);
}

}  // namespace

void IngameHudHandling::wire() {
    Fields& scene = fields();
    CounterTime = scene.number("CounterTime", CounterTime);
    timerScore_ = static_cast<int>(scene.number("timerScore", static_cast<float>(timerScore_)));
    MSprites = scene.pictures("MSprites");
    timerTextRef = scene.object("timerTextRef");
    iqQuestionText = scene.object("iqQuestionText");
    LevelParentRef = scene.object("LevelParentRef");
    RightAnsRef = scene.object("RightAnsRef");
    SettingScreenRef = scene.object("SettingScreenRef");
    wrongpanel = scene.object("wrongpanel");
    flunkPanel = scene.object("flunkPanel");
    Levelfailed = scene.object("Levelfailed");
    LevelCompleteref = scene.object("LevelCompleteref");
    After3IQPopupScreenRef = scene.object("After3IQPopupScreenRef");
    Ms3Cheat = scene.object("Ms3Cheat");
    Ms11Cheat = scene.object("Ms11Cheat");
    Level6RightAnsRefBtn = scene.object("Level6RightAnsRefBtn");
    LifeImage = scene.object("LifeImage");
    rateUsPanel = scene.object("rateUsPanel");
    Musicref = scene.object("Musicref");
    BGmusicRef = scene.object("BGmusicRef");

    on("TimeOver", &IngameHudHandling::showLevelFailed);
    on("OnAnywereClick", &IngameHudHandling::OnAnywereClick);
    on("OnLevel6RightAns", [this] {
        if (CurrentLevel* level = currentLevel()) level->onHudAnswerButton();
    });
    wireFlows();
}

void IngameHudHandling::start() {
    RightAns = AnswerDocument(engine().platform().resources);
    placeStoredLevel();

    // The first level is a gift: its countdown stands still.
    if (const int level = storedLevel(store()); level != kFirstLevel) {
        showLives();
        isIQpause = true;
        const float carried = store().getFloat(key::kCarriedSeconds);
        CounterTime = level == kFreshTimeLevel ? static_cast<float>(timerScore_) : carried;
        if (!std::isfinite(CounterTime)) CounterTime = 0;
    }
    timerTextRef->setText(countdownText(CounterTime));
    applySoundSettings(engine(), *SettingScreenRef, Musicref->child(0).get<AudioSource>());
}

void IngameHudHandling::update() {
    const int level = storedLevel(store());
    if (store().getInt(key::kResumeAfterPurchase) == 1) {
        isIQpause = true;
        store().setInt(key::kResumeAfterPurchase, 0);
    }
    if (isIQpause) {
        OnTimerCalculation();
        if (level == kHiddenCountdownLevel) isIQpause = false;
        countdownBlock().setActive(level != kHiddenCountdownLevel);
    }
    if (engine().touches().pressed()) {
        OnAnywereClick();
        if (isCheatDone) {
            closeBoughtAnswer();
            if (level != kFirstLevel) isIQpause = true;
        }
    }
}

void IngameHudHandling::OnTimerCalculation() {
    const std::string text = countdownText(CounterTime);
    CounterTime -= engine().frameTime();
    timerTextRef->setText(text);
    store().setStringLazily(key::kCountdownText, text);
    if (CounterTime > 0) return;

    isTimeOver = true;
    isIQpause = false;
    flunkPanel->show();
    OnSoundPause();
    invoke("TimeOver", kOutOfTimeSeconds);
}

void IngameHudHandling::OnAnywereClick() {
    if (CurrentLevel* level = currentLevel()) level->onAnyPress();
}

CurrentLevel* IngameHudHandling::currentLevel() const {
    for (const Node* level : LevelParentRef->paintOrder()) {
        if (!level->doomed()) return level->component<CurrentLevel>();
    }
    return nullptr;
}

void IngameHudHandling::placeStoredLevel() {
    if (!engine().hasTemplate(levelPath(storedLevel(store())))) store().setInt(key::kLevel, kFirstLevel);
    const int level = storedLevel(store());

    removeLevel();
    restoreForNewLevel();
    const Vec2 barOffset = level == kLoweredBarLevel ? kLoweredBarOffset : Vec2{};
    for (Node* part : {&topBar(), &countdownBlock(), &livesBlock(), &heartShine()}) {
        part->layout.fillParent(barOffset, barOffset);
    }
    engine().instantiate(levelPath(level), *LevelParentRef, std::to_string(level));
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

void IngameHudHandling::showRightAnswer(const Explanation& explanation) {
    if (isCheatDone) closeBoughtAnswer();
    showAnswerCard(explanation, true);
}

void IngameHudHandling::showAnswerCard(const Explanation& explanation, bool withPrompt) {
    const Node& body = RightAnsRef->child(0);
    body.child(kCardText).setText(explanation.text);
    body.child(kCardText).look.text->weight = explanation.weight;
    body.child(kCardPrompt).setActive(withPrompt);
    body.child(kCardTick).setActive(withPrompt);
    for (const int picture : {kFirstCardPicture, kLastCardPicture}) {
        body.child(picture).setActive(picture == explanation.picture);
    }
    RightAnsRef->show();
}

void IngameHudHandling::closeBoughtAnswer() {
    isCheatActive = false;
    isCheatDone = false;
    RightAnsRef->hide();
    RightAnsRef->child(0).child(kCardPrompt).show();
}

void IngameHudHandling::showLevelFailed() {
    flunkPanel->hide();
    Levelfailed->show();
    OnSoundPause();
    playSound(engine(), sound::kLevelFail);
}

void IngameHudHandling::OnSoundPause() {
    BGmusicRef->get<AudioSource>().pause();
}

void IngameHudHandling::OnSoundPlay() {
    if (store().getInt(key::kMusic) == 1) BGmusicRef->get<AudioSource>().play();
}

}  // namespace quillon

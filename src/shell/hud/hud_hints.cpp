// Asking for a level's answer, paying for it and showing it.

#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"

namespace quillon {
namespace {

/// The children of the answer card's body.
enum CardPart { kCardText, kCardPrompt, kCardTick, kFirstCardPicture, kLastCardPicture, kCardDismissal };

// The one level whose bought answer is set in the weight changeFont; the others use changeFont1.
constexpr int kChangedFontLevel = 47;

}  // namespace

void IngameHudHandling::wireHints() {
    Fields& scene = fields();
    RightAnsRef = scene.object("RightAnsRef");
    HintPanelRef = scene.object("HintPanelRef");
    CheateAskPanel = scene.object("CheateAskPanel");
    HintValueTextRef = scene.object("HintValueTextRef");
    SpecialIAPRef = scene.object("SpecialIAPRef");
    changeFont = static_cast<int>(scene.number("changeFont", kRegularWeight));
    changeFont1 = static_cast<int>(scene.number("changeFont1", kRegularWeight));

    on("OnHintButton", &IngameHudHandling::openModal);
    on("OnCheatButton", &IngameHudHandling::OnCheatButton);
    on("OnCheatYesButton", &IngameHudHandling::OnCheatYesButton);
    on("OnCheatNoButton", &IngameHudHandling::closeModal);
    on("OnCheatAdsNo", &IngameHudHandling::resumeCountdown);
    on("BackFromCheatIAP", [this] {
        isCheatActive = false;
        resumeCountdown();
    });
}

void IngameHudHandling::OnCheatButton() {
    const CurrentLevel* level = currentLevel();
    if (!level) return;
    // An answer that is given or paid for already opens at once, with no question and no second
    // charge.
    if (level->answered() || answerBought(store(), level->number())) return revealAnswer(*level);
    // Reached with a mark that is neither 0 nor 1 too, where both tests are false and the button
    // does nothing.
    if (!answerForSale(store(), level->number())) return;

    openModal();
    HintPanelRef->hide();
    HintValueTextRef->setText(std::to_string(answerPrice(store(), level->number())));
    CheateAskPanel->show();
}

void IngameHudHandling::OnCheatYesButton() {
    const CurrentLevel* level = currentLevel();
    if (!level) return;
    // The level may have answered itself while the question was open, and then nothing is charged.
    if (!level->answered()) {
        // The mark is set only after the payment has succeeded. With a price of 3 and a balance of
        // 2, SpecialIAPRef opens and neither the balance nor the mark changes.
        if (!spendHints(store(), answerPrice(store(), level->number()))) return SpecialIAPRef->show();
        markAnswerBought(store(), level->number());
    }
    revealAnswer(*level);
}

void IngameHudHandling::revealAnswer(const CurrentLevel& level) {
    HintPanelRef->hide();
    CheateAskPanel->hide();
    // A level that has answered itself behind the panels is showing its answer already, for nothing.
    if (level.answered()) return closeModal();

    openModal();
    // Makes update() close the card at a press, and showRightAnswer close it before using the same
    // card.
    isCheatDone = true;
    Explanation explanation = level.explanation();
    // Replaces the weight that the level chose, which counts only when the card shows a right
    // answer.
    explanation.weight = level.number() == kChangedFontLevel ? changeFont : changeFont1;
    showAnswerCard(explanation, false);
}

void IngameHudHandling::closeBoughtAnswer() {
    isCheatDone = false;
    RightAnsRef->hide();
    RightAnsRef->child(0).child(kCardPrompt).show();
    closeModal();
}

void IngameHudHandling::showRightAnswer(const Explanation& explanation) {
    // Both kinds of answer share one card. Were isCheatDone left set, the next press would hide
    // the right answer as if it were the bought one.
    if (isCheatDone) closeBoughtAnswer();
    showAnswerCard(explanation, true);
}

// The flag picks one of two faces: prompt and tick for a right answer, the dismissal for a bought
// one.
void IngameHudHandling::showAnswerCard(const Explanation& explanation, bool withPrompt) {
    const Node& body = RightAnsRef->child(0);
    body.child(kCardText).setText(explanation.text);
    body.child(kCardText).look.text->weight = explanation.weight;
    body.child(kCardPrompt).setActive(withPrompt);
    body.child(kCardTick).setActive(withPrompt);
    body.child(kCardDismissal).setActive(!withPrompt);
    // The pictures are children 3 and 4. An explanation with picture 3 shows the first and hides
    // the second; with 0 neither matches and both are hidden.
    for (const int picture : {kFirstCardPicture, kLastCardPicture}) {
        body.child(picture).setActive(picture == explanation.picture);
    }
    RightAnsRef->show();
}

}  // namespace quillon

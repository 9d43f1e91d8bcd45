/*
 * Keeps a queue of cards and shows the first of them above the scene, along with at most one
 * notice and one banner. Requests to show something go through the engine's duringStep. The card
 * on show stays at the front of waiting_ until choose takes it away, posts the answer and brings
 * up the next.
 */
#include "app/card_overlay.h"

#include "platform/reports.h"

namespace quillon {

namespace {

constexpr float kButtonSpacing = 264;

}  // namespace

Node& CardOverlay::place(const std::string& prefab) {
    Node& node = engine_.instantiate(prefab, engine_.stage());
    engine_.keepAcrossScenes(node);
    return node;
}

void CardOverlay::show(Card card) {
    engine_.duringStep([this, card = std::move(card)]() mutable {
        waiting_.push_back(std::move(card));
        // A size of one means that no other card is on show; a later card waits for choose to
        // reach it.
        if (waiting_.size() == 1) showFirst();
    });
}

void CardOverlay::showFirst() {
    const Card& card = waiting_.front();
    card_ = place(card.picture.empty() ? "overlays/Dialog" : "overlays/PictureCard");
    card_->named("title").setText(card.title);
    card_->named("message").setText(card.message);
    if (!card.picture.empty()) card_->named("picture").setPicture(card.picture);

    const Node& buttons = card_->named("buttons");
    const int count = static_cast<int>(card.buttons.size());
    for (int index = 0; index < buttons.childCount(); ++index) {
        Node& button = buttons.child(index);
        button.setActive(index < count);
        if (index >= count) continue;
        button.name = card.buttons[index].name;
        button.setText(card.buttons[index].label);
        // Centres the row around zero: two buttons land at -132 and 132, three at -264, 0 and 264.
        button.layout.offset.x = static_cast<float>(2 * index - (count - 1)) * kButtonSpacing / 2;
    }
}

void CardOverlay::choose(int button) {
    card_->destroy();
    // Moved out before pop_front destroys the card. A card without a callback posts nothing.
    if (auto chosen = std::move(waiting_.front().chosen)) {
        engine_.platform().reports.post([chosen = std::move(chosen), button] { chosen(button); });
    }
    waiting_.pop_front();
    if (!waiting_.empty()) showFirst();
}

void CardOverlay::notice(const std::string& text) {
    engine_.duringStep([this, text] {
        if (notice_) notice_->destroy();
        notice_ = place("overlays/Notice");
        notice_->named("message").setText(text);
    });
}

void CardOverlay::setBannerShown(bool shown) {
    engine_.duringStep([this, shown] {
        if (!banner_) banner_ = place("overlays/Banner");
        banner_->setActive(shown);
    });
}

}  // namespace quillon

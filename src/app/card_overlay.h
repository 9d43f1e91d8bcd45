#pragma once

#include <deque>

#include "engine/engine.h"
#include "platform/cards.h"

namespace quillon {

/// Shows the phone's own cards and notices as objects above the scene. A call from outside the engine's step
/// takes effect early in the next one.
class CardOverlay final : public Cards {
public:
    /// The engine is not used before the first card or notice.
    explicit CardOverlay(Engine& engine) : engine_(engine) {}

    void show(Card card) override;
    void notice(const std::string& text) override;
    void setBannerShown(bool shown) override;
    /// Takes the first card away and reports the choice.
    void choose(int button);

private:
    Node& place(const std::string& prefab);
    void showFirst();

    Engine& engine_;
    std::deque<Card> waiting_;
    Ref<Node> card_;
    Ref<Node> notice_;
    Ref<Node> banner_;
};

/// Hands a card's buttons to the overlay.
class CardButtons : public Component {
public:
    explicit CardButtons(CardOverlay& overlay) : overlay_(overlay) {}

    void wire() override {
        on("Choose", [this](int button) { overlay_.choose(button); });
    }

private:
    CardOverlay& overlay_;
};

}  // namespace quillon

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillon {

/// Something that the phone, not the game, puts on the screen: a dialog, an advert, a login.
struct Card {
    struct Button {
        std::string name;  ///< The name of its object, such as "advert-close".
        std::string label;
    };

    std::string title;
    std::string message;
    std::string picture{};        ///< May be empty.
    std::vector<Button> buttons;  ///< One to three; the first is the main one.
    /// Called once with the index of the pressed button, as a report, after the card has gone.
    std::function<void(int)> chosen{};
};

/// Shows cards and notices above every scene; they outlive a scene load.
class Cards {
public:
    virtual ~Cards() = default;

    /// Nothing beneath a card can be touched. A card that finds another one showing waits its turn.
    virtual void show(Card card) = 0;
    /// A line that goes away by itself after a few seconds and is in nobody's way.
    virtual void notice(const std::string& text) = 0;
    /// The strip at the top of the screen that stands for an advert banner.
    virtual void setBannerShown(bool shown) = 0;
};

}  // namespace quillon

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/headless_game.h"

namespace quillon {

/// Plays a headless game with what a player has: eyes, fingers, the phone and time.
class Player {
public:
    explicit Player(HeadlessGame& game) : game_(game) {}

    /// A visible object, or null: "name", "outer/name", "name#2" for the second of that name, or else one
    /// that shows this text. Those that a finger can reach come first.
    Node* see(std::string_view description) const;
    /// Like `see`, but throws if there is none.
    Node& find(std::string_view description) const;
    /// "x,y", an object's centre, or "object@dx,dy" for a point beside it.
    Vec2 locate(std::string_view description) const;

    void tap(Vec2 point);
    /// Taps the keys that pass these characters to their handler.
    void type(std::string_view text);
    /// Moves a finger that is down, at the speed of a hand.
    void slide(int finger, Vec2 to);
    void drag(const std::vector<Vec2>& path);
    /// Two fingers that follow `place` as its argument goes from 0 to 1.
    void twoFingers(int steps, const std::function<std::pair<Vec2, Vec2>(float)>& place);
    void swipeWithTwo(Vec2 from, Vec2 to);
    void pinch(Vec2 centre, float fromDistance, float toDistance);
    void twist(Vec2 centre, float degrees);
    /// To and fro over a rectangle, in rows this far apart.
    void rub(Vec2 corner, Vec2 opposite, float spacing);
    void shake();
    /// Changes the compass heading by this much, a little each step.
    void turn(float degrees);
    /// Steps until the object can be seen; throws if that takes too long.
    void await(std::string_view description);
    /// Steps until its text is another; throws if that takes too long.
    void awaitChange(std::string_view description);
    /// Declines the hint-pack offer with which some levels start, if there is one.
    void declineOffer();

private:
    HeadlessGame& game_;
};

}  // namespace quillon

#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "levels/family/mechanic.h"
#include "shell/hud/current_level.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/sounds.h"

namespace quillon {

/// How one level's right answer differs from the usual one.
struct Answer {
    std::vector<int> show{};  ///< Children of the level's root.
    std::vector<int> hide{};
    std::string_view sound = sound::kCorrectAnswer;
    bool stopsCountdown = true;
    Reaction then{};  ///< Anything else that goes with it.
};

/// The levels of one controller class at whose start a hint pack is offered.
struct OfferLevels {
    std::vector<int> ms3Cheat{};
    std::vector<int> ms11Cheat{};
};

/// The steps that all level controllers share. A controller sits on the root of a level's template, and
/// the root's name is the level's number. Each level is one function of its class, which runs when the
/// level is placed and names the level's handlers and mechanics.
class LevelController : public Component, public CurrentLevel {
public:
    static constexpr float kNextLevelBonusSeconds = 300;

    // The level's parts

    Node& child(int index) const { return node().child(index); }
    /// Child 0, in the levels that change their question.
    Node& question() const { return child(0); }
    void show(std::initializer_list<int> children) const;
    void hide(std::initializer_list<int> children) const;
    /// A field that the template gives the controller. Read it in the level's function, not in a handler.
    Node& object(std::string_view field) { return fields().object(field); }
    std::string picture(std::string_view field) { return fields().picture(field); }

    // Its surroundings

    IngameHudHandling& hud() const { return *hud_; }
    Device& device() const { return engine().platform().device; }
    const Touches& touches() const { return engine().touches(); }
    Vec2 pointer() const { return engine().pointerPosition(); }
    /// The pause screen or a hint panel is open.
    bool modalOpen() const { return hud().isCheatActive; }
    void play(std::string_view effect) const { playSound(engine(), effect); }
    /// Tells the template's objects that something has happened. "right" and "wrong" come by themselves.
    void cue(std::string_view name) const { node().cue(name); }

    // Its rule

    template <class M, class... Arguments>
    M& use(Arguments&&... arguments) {
        auto mechanic = std::make_unique<M>(*this, std::forward<Arguments>(arguments)...);
        return static_cast<M&>(*mechanics_.emplace_back(std::move(mechanic)));
    }
    /// A value that lives as long as the level, for a rule too small to be a mechanic.
    template <class T>
    T& keep(T initial) {
        struct Kept : Mechanic {
            Kept(LevelController& level, T first) : Mechanic(level), value(std::move(first)) {}
            T value;
        };
        return use<Kept>(std::move(initial)).value;
    }
    /// Every step until the level is solved.
    void eachFrame(Reaction work);
    /// After the shared set-up.
    void atSetUp(Reaction work) { setUp_ = std::move(work); }
    /// Names a handler that answers the level, and returns something that calls it.
    Reaction answerOn(std::string handlerName, Answer answer = {});
    /// The same, but what it returns only solves the level, and the handler follows that much later.
    Reaction delayedAnswerOn(std::string handlerName, float seconds, Answer answer = {});
    /// Shows the HUD's answer button, and says what it does.
    void useHudAnswerButton(Reaction pressed);
    void onAnyPress(Reaction pressed) { anyPress_ = std::move(pressed); }
    /// Changes the explanation from the answer document, for the answer and for the hint alike.
    void amendExplanation(std::function<void(Explanation&)> amend) { amend_ = std::move(amend); }

    // Its outcome

    /// Shows the explanation, stores the progress and arms the exit. Only the first call counts, and
    /// none once the level has been failed.
    void rightAnswer(const Answer& answer = {});
    /// The level is solved, so nothing is wrong any more; the handler that answers it follows later.
    void answerAfter(float seconds, std::string handlerName);
    void judge(bool right, const Answer& answer = {});
    void LevelWrongAns();

    int number() const override { return number_; }
    bool solved() const override { return solved_; }
    bool answered() const override { return answered_; }
    Explanation explanation() const override;
    void CompleteLevelAns() override;
    void onHudAnswerButton() override;
    void onAnyPress() override;

    void wire() override;
    void start() override;
    void update() override;

protected:
    explicit LevelController(OfferLevels offers) : offers_(std::move(offers)) {}

    template <class Self>
    struct Entry {
        int number;
        void (Self::*build)();
    };

    /// Runs the function of this level. False if the class has no such level.
    virtual bool buildLevel() = 0;
    template <class Self>
    bool buildFrom(std::initializer_list<Entry<Self>> levels) {
        for (const auto& level : levels) {
            if (level.number != number_) continue;
            (static_cast<Self*>(this)->*level.build)();
            return true;
        }
        return false;
    }

    /// The press that follows the answer of any level but the first.
    virtual void leave() = 0;
    virtual int livesBeforeMistake() const;
    virtual void onOutOfLives() {}

    /// Ends the level on a screen of the HUD's, whose buttons then reload the scene.
    void leaveFor(Node& screen);
    void leaveForLevelComplete(int badge);

private:
    void goToStoredLevel(float bonusSeconds = 0);

    OfferLevels offers_;
    Ref<IngameHudHandling> hud_;
    int number_ = 0;
    bool known_ = false;
    bool solved_ = false;
    bool answered_ = false;

    std::vector<std::unique_ptr<Mechanic>> mechanics_;
    Reaction setUp_;
    Reaction hudAnswer_;
    Reaction anyPress_;
    std::function<void(Explanation&)> amend_;
};

}  // namespace quillon

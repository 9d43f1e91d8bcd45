#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/headless_game.h"
#include "app/headless/interpreter.h"
#include "platform/memory_save.h"
#include "shell/hud/ingame_hud_handling.h"
#include "support/folders.h"

namespace quillon::test {

/// A walkthrough's lines that try a decoy first begin with this, and each costs a life.
inline constexpr std::string_view kDecoyCommand = "wrong ";
enum class Decoys { Skip, Try };

/// The script that answers a level, with or without its tries of the decoys.
std::string walkthrough(const std::string& series, int level, Decoys decoys = Decoys::Skip);

struct TestSetup {
    std::string series = "a";
    /// Give the disk of an earlier game for a second start.
    std::shared_ptr<MemorySave::Disk> disk = std::make_shared<MemorySave::Disk>();
    Settings settings{};
    std::string clock = "2026-03-04T10:00:00";
    std::uint64_t seed = 0;
};

/// A headless game on a save in memory, played with the commands of docs/headless.md.
class TestGame {
public:
    explicit TestGame(TestSetup setup = {});

    /// Throws, naming the command, if one fails.
    void play(std::string_view script) { interpreter_.play(script); }
    /// Plays the walkthrough of the level on show, up to its answer card.
    void solve(Decoys decoys = Decoys::Skip);

    HeadlessGame& host() { return game_; }
    Engine& engine() { return game_.engine(); }
    Store& store() { return game_.store(); }
    const TemporaryFolder& dataFolder() const { return folder_; }
    IngameHudHandling& hud() { return engine().stage().named("HUD").get<IngameHudHandling>(); }
    Node& find(std::string_view description) { return Player(game_).find(description); }
    bool sees(std::string_view description) { return Player(game_).see(description) != nullptr; }
    /// The `what` of each event of this kind since the last call.
    std::vector<std::string> takeEvents(std::string_view kind);

private:
    std::string series_;
    TemporaryFolder folder_;
    HeadlessGame game_;
    Interpreter interpreter_{game_};
};

}  // namespace quillon::test

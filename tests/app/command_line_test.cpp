/*
 * Runs the built game as a separate process and checks its exit status, its output and what stays
 * on disk. game() gives the processes of one test the same data folder, so that a second one can
 * meet the save left or held by the first. The tests expect status 2 for a bad option, 1 for a
 * failed start or script, and 0 for success.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/private_files.h"
#include "support/process.h"

namespace quillon::test {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
protected:
    std::vector<std::string> game(std::vector<std::string> options) const {
        options.insert(options.begin(), {builtProgram("quillon"), "--data-dir", folder.path() / "data"});
        return options;
    }
    static void expectOneLine(Process& process, int status, const std::string& about) {
        EXPECT_EQ(process.wait().status, status) << about;
        EXPECT_THAT(process.errors(), HasSubstr(about));
        EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
    }

    TemporaryFolder folder;
};

TEST_F(CommandLine, ABadOptionEndsWithOneLineAndStatusTwo) {
    // Each option list goes with the text that the error must name. cut.json ends inside a string,
    // and list.json is valid JSON but an array rather than an object.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--series", "c"}, "--series"},
        {{"--colour"}, "--colour"},
        {{"--quit-after", "-1"}, "--quit-after"},
        {{"--headless", "--clock", "2026-13-01T00:00:00"}, "--clock"},
        {{"--headless", "--script", "absent.txt"}, "absent.txt"},
        {{"--headless", "--settings", folder.write("cut.json", R"({"webHost": "exa)")}, "cut.json"},
        {{"--headless", "--settings", folder.write("list.json", "[1]")}, "list.json"},
    };
    for (const auto& [options, about] : cases) {
        Process process(game(options));
        expectOneLine(process, 2, about);
    }
}

TEST_F(CommandLine, WithoutADisplayItSaysSo) {
    auto command = game({});
    // env strips the variables that lead SDL to a display. Leak reports are off because they would
    // add lines to the error output and break the count of one.
    command.insert(command.begin(),
                   {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u",
                    "SDL_VIDEODRIVER", "SDL_KMSDRM_DEVICE_INDEX=99", "ASAN_OPTIONS=detect_leaks=0"});
    Process process(command);
    expectOneLine(process, 1, "no display");
}

TEST_F(CommandLine, ASecondCopyOnTheSameSaveRefusesToStart) {
    Process first(game({"--headless"}));
    // An answer proves that the first copy is up before the second one tries the same save.
    first.send("frames 1\n");
    first.awaitLines(1);

    Process second(game({"--headless"}));
    expectOneLine(second, 1, "a.sqlite");
    EXPECT_EQ(Process(game({"--headless", "--series", "b"})).wait().status, 0);
}

TEST_F(CommandLine, AGarbledScriptFailsLineByLineAndLosesNothing) {
    Process garbled(game({"--headless"}));
    // The explicit length of 7 keeps the bytes after the leading zero, which would otherwise end
    // the string at once.
    garbled.send("level 2\ntap snail\n" + std::string("\0\x01\xfe\xff \"\n", 7) +
                 "frames 99999999999999999999\nwai");
    EXPECT_EQ(garbled.wait().status, 1);
    // Five commands give five answers, the last one although its line has no newline.
    EXPECT_EQ(std::ranges::count(garbled.output(), '\n'), 5);

    Process next(game({"--headless"}));
    // The tap on the snail solved level 2 before the rubbish arrived, so level 3 must be open in a
    // new process.
    next.send("expect UnLockLevelNo 3\n");
    EXPECT_EQ(next.wait().status, 0) << next.output();
}

TEST_F(CommandLine, AGarbledSaveIsMovedAsideAndThePlayerIsTold) {
    const std::string rubbish(5000, 'x');
    folder.write("data/a.sqlite", rubbish);
    Process process(game({"--headless"}));
    process.send("frames 1\nexpect-shown notice\nexpect UnLockLevelNo 1\n");
    expectOneLine(process, 0, "a.sqlite.damaged-1");
    EXPECT_EQ(readFile(folder.path() / "data/a.sqlite.damaged-1").value(), rubbish);
}

}  // namespace
}  // namespace quillon::test

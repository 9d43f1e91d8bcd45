/*
 * Opens real saves in temporary folders and checks what can be read and written, what the notice
 * says and what is set aside. openSave gives a file to read and write, and a notice that is empty
 * when there is nothing to tell. A save can be open just once at a time, so the tests close it, by
 * a scope, a temporary or reset(), before they open it again. WriteProtection and FullDisk spoil
 * the surroundings for as long as they live.
 */
#include "platform/sqlite_save.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "platform/private_files.h"
#include "platform/sqlite/database.h"
#include "support/folders.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string bytesOf(const fs::path& file) {
    return readFile(file).value();
}

/// Permissions do not bind root, so root steps down for the while.
class WriteProtection {
public:
    explicit WriteProtection(const fs::path& folder) : folder_(folder) {
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms{0444});
        fs::permissions(folder, fs::perms{0555});
        if (getuid() == 0) becomeUser(kNobody);
    }
    ~WriteProtection() {
        // seteuid leaves the real user as it was, so getuid still tells whom to go back to. That
        // comes first, as user 65534 may not change root's folder.
        becomeUser(getuid());
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;
    static void becomeUser(uid_t user) { EXPECT_EQ(seteuid(user), 0); }

    fs::path folder_;
};

/// Writes that would make a file longer fail, as they do on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        // Lowers the soft limit alone; with the hard one lowered, an ordinary process could not
        // put the old limit back.
        full.rlim_cur = 0;
        // A write past the limit raises SIGXFSZ, which would end the process; ignored, it lets the
        // write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

struct SqliteSaveTest : testing::Test {
    void saveAndBeKilled() {
        const auto save = openSave(folder.path(), "a");
        save.file->write(progress);
        // Nothing is closed or destroyed after this, so just what write() had put in the folder is
        // left.
        std::raise(SIGKILL);
    }

    test::TemporaryFolder folder;
    // Each value is a trap: 600.0F must not come back as an integer nor "007" as 7, the quote must
    // not break a statement, and an empty text must still be there.
    StoreValues progress{{"level", 12}, {"seconds", 600.0F}, {"name'; --", "007"}, {"empty", ""}};
};

TEST_F(SqliteSaveTest, KeepsValuesWithTheirTypesInAPrivateFolder) {
    // Neither folder exists yet, and ?, # and % have a meaning of their own in SQLite's URI file
    // names.
    const fs::path data = folder.path() / "new" / "what? #100%";
    ASSERT_TRUE(openSave(data, "a").file->write(progress));

    const auto save = openSave(data, "a");
    EXPECT_EQ(save.file->read(), progress);
    EXPECT_EQ(save.notice, "");
    EXPECT_TRUE(openSave(data, "b").file->read().empty());
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
}

TEST_F(SqliteSaveTest, ClosesAnOpenFolderUnlessItIsMeantToBeShared) {
    // The sticky bit, as on /tmp, marks a folder meant for sharing; without it others lose their
    // access.
    for (const auto& [before, after] : {std::pair{0755, 0700}, {0777, 0700}, {01777, 01777}}) {
        fs::permissions(folder.path(), fs::perms(before));
        openSave(folder.path(), "a");
        EXPECT_EQ(fs::status(folder.path()).permissions(), fs::perms(after));
    }
}

TEST_F(SqliteSaveTest, AWriteSurvivesAKill) {
    EXPECT_EXIT(saveAndBeKilled(), testing::KilledBySignal(SIGKILL), "");
    {
        // The first look is without leave to write, so what the kill left must be readable as it
        // is.
        const WriteProtection protection(folder.path());
        EXPECT_EQ(openSave(folder.path(), "a").file->read(), progress);
    }
    EXPECT_EQ(openSave(folder.path(), "a").file->read(), progress);
}

TEST_F(SqliteSaveTest, EveryDamagedSaveIsKeptUnderANameOfItsOwn) {
    openSave(folder.path(), "a").file->write(progress);
    const std::string sound = bytesOf(folder.path() / "a.sqlite");
    const std::vector<std::string> damaged{"x", std::string(8192, 'x'), sound.substr(0, sound.size() / 2),
                                           sound.substr(0, sound.size() - 1)};

    // Each round overwrites the good save that was there before it, so the damaged files are
    // numbered 1 to 4 in this order.
    for (const auto& bytes : damaged) {
        folder.write("a.sqlite", bytes);
        const auto save = openSave(folder.path(), "a");
        EXPECT_THAT(save.notice, HasSubstr("a.sqlite.damaged-")) << bytes.size();
        EXPECT_TRUE(save.file->read().empty());
        EXPECT_TRUE(save.file->write(progress));
    }
    for (int number = 1; const auto& bytes : damaged) {
        EXPECT_TRUE(bytesOf(folder.path() / ("a.sqlite.damaged-" + std::to_string(number++))) == bytes);
    }
}

TEST_F(SqliteSaveTest, NothingSetAsideIsEverOverwritten) {
    // A link to nowhere: a check that follows links would take this name for free.
    fs::create_symlink("elsewhere", folder.path() / "a.sqlite.damaged-1");
    // Just a log has this number, yet a database moved there would be paired with it, so 3 is the
    // first free number.
    folder.write("a.sqlite.damaged-2-wal", "another's log");
    folder.write("a.sqlite", "x");

    EXPECT_THAT(openSave(folder.path(), "a").notice, HasSubstr("moved to a.sqlite.damaged-3."));
    EXPECT_EQ(fs::read_symlink(folder.path() / "a.sqlite.damaged-1"), "elsewhere");
    EXPECT_EQ(bytesOf(folder.path() / "a.sqlite.damaged-2-wal"), "another's log");
    EXPECT_EQ(bytesOf(folder.path() / "a.sqlite.damaged-3"), "x");
}

TEST_F(SqliteSaveTest, ASaveThatIsNoFileIsSetAsideAndTheGameStartsAfresh) {
    const std::function<void(const fs::path&)> makeInstead[] = {
        [](const fs::path& save) { fs::create_directory(save); },
        [](const fs::path& save) { fs::create_symlink("nowhere", save); },
        [](const fs::path& save) { fs::create_symlink(save.parent_path(), save); },
    };
    for (int index = 0; const auto& make : makeInstead) {
        const fs::path data = folder.path() / std::to_string(index++);
        fs::create_directory(data);
        make(data / "a.sqlite");
        // Does not follow links, so it is the link itself that must turn up under the new name.
        const auto type = fs::symlink_status(data / "a.sqlite").type();

        const auto save = openSave(data, "a");
        EXPECT_EQ(save.notice,
                  "Your save could not be used, so the game starts afresh. It was moved to "
                  "a.sqlite.damaged-1.");
        EXPECT_TRUE(save.file->read().empty());
        EXPECT_TRUE(save.file->write(progress)) << index;
        EXPECT_EQ(fs::symlink_status(data / "a.sqlite.damaged-1").type(), type);
    }
}

TEST_F(SqliteSaveTest, ASaveThatReadsButTakesNoWriteIsSetAsideAndCopied) {
    const std::function<void(const fs::path&)> spoilers[] = {
        // A file format newer than this SQLite can write.
        [](const fs::path& save) {
            std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
            // Byte 18 of the header is the version for writing; the one for reading is the next
            // byte and stays, so the file can still be read.
            file.seekp(18);
            file.put(3);
        },
        // Another program's table of that name, which refuses the game's writes.
        [this](const fs::path& save) {
            fs::remove(save);
            std::ofstream{save};
            Database database(save, Database::Access::ReadWrite);
            // An insert of key and value alone fails on since, which has no default, while reading
            // both still works.
            database.run("CREATE TABLE store (key TEXT, value, since TEXT NOT NULL)");
            for (const auto& [key, value] : progress)
                database.run("INSERT INTO store VALUES (?, ?, 'x')", {key, value});
        },
    };
    for (int index = 0; const auto& spoil : spoilers) {
        const fs::path data = folder.path() / std::to_string(index++);
        openSave(data, "a").file->write(progress);
        spoil(data / "a.sqlite");
        const std::string spoilt = bytesOf(data / "a.sqlite");
        {
            const auto save = openSave(data, "a");
            EXPECT_EQ(save.notice,
                      "Your save could not be written, so the game goes on with a copy of it. The "
                      "original was moved to a.sqlite.damaged-1.");
            EXPECT_EQ(save.file->read(), progress);
            // Writes one key alone; the others must stay, as the size checked below shows.
            EXPECT_TRUE(save.file->write({{"level", 13}})) << index;
        }
        const auto again = openSave(data, "a");
        EXPECT_EQ(again.notice, "");
        EXPECT_EQ(again.file->read().at("level"), StoreValue(13));
        EXPECT_EQ(again.file->read().size(), progress.size());
        EXPECT_TRUE(bytesOf(data / "a.sqlite.damaged-1") == spoilt);
    }
}

TEST_F(SqliteSaveTest, ADiskThatIsFullAtTheStartIsTriedAgain) {
    for (const bool earlier : {false, true}) {
        const fs::path data = folder.path() / (earlier ? "earlier" : "new");
        if (earlier) openSave(data, "a").file->write(progress);
        // Outlives the full disk, so that the very save opened then is written to once there is
        // room.
        std::optional<OpenedSave> save;
        {
            const FullDisk full;
            save = openSave(data, "a");
            EXPECT_FALSE(save->file->write({{"level", 13}})) << earlier;
        }
        EXPECT_EQ(save->notice, "");
        EXPECT_TRUE(save->file->write({{"level", 13}})) << earlier;
        save.reset();
        StoreValues expected = earlier ? progress : StoreValues{};
        expected.insert_or_assign("level", 13);
        EXPECT_EQ(openSave(data, "a").file->read(), expected);
    }
}

TEST_F(SqliteSaveTest, AFolderThatCannotBeWrittenIsStillRead) {
    openSave(folder.path(), "a").file->write(progress);
    const WriteProtection protection(folder.path());

    const auto save = openSave(folder.path(), "a");
    EXPECT_EQ(save.file->read(), progress);
    EXPECT_FALSE(save.file->write({{"level", 13}}));
    EXPECT_EQ(save.notice, "");
    // The folder cannot be made, yet openSave still gives a file, whose writes fail.
    EXPECT_FALSE(openSave(folder.path() / "beneath", "a").file->write(progress));
}

TEST_F(SqliteSaveTest, ASecondCopyIsRefused) {
    const auto first = openSave(folder.path(), "a");
    EXPECT_THAT([&] { openSave(folder.path(), "a"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    // The refusal must not disturb the copy that is already open.
    EXPECT_TRUE(first.file->write(progress));
}

}  // namespace
}  // namespace quillon

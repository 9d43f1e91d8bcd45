#include "platform/sqlite_save.h"

#include <unistd.h>

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/private_files.h"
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
        becomeUser(getuid());
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;
    static void becomeUser(uid_t user) { EXPECT_EQ(seteuid(user), 0); }

    fs::path folder_;
};

struct SqliteSaveTest : testing::Test {
    void saveAndBeKilled() {
        const auto save = openSave(folder.path(), "a");
        save.file->write(progress);
        std::raise(SIGKILL);
    }

    test::TemporaryFolder folder;
    StoreValues progress{{"level", 12}, {"seconds", 600.0F}, {"name'; --", "007"}, {"empty", ""}};
};

TEST_F(SqliteSaveTest, KeepsValuesWithTheirTypesInAPrivateFolder) {
    const fs::path data = folder.path() / "new" / "what? #100%";
    ASSERT_TRUE(openSave(data, "a").file->write(progress));

    const auto save = openSave(data, "a");
    EXPECT_EQ(save.file->read(), progress);
    EXPECT_EQ(save.notice, "");
    EXPECT_TRUE(openSave(data, "b").file->read().empty());
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
}

TEST_F(SqliteSaveTest, ClosesAnOpenFolderUnlessItIsMeantToBeShared) {
    for (const auto& [before, after] : {std::pair{0755, 0700}, {0777, 0700}, {01777, 01777}}) {
        fs::permissions(folder.path(), fs::perms(before));
        openSave(folder.path(), "a");
        EXPECT_EQ(fs::status(folder.path()).permissions(), fs::perms(after));
    }
}

TEST_F(SqliteSaveTest, AWriteSurvivesAKill) {
    EXPECT_EXIT(saveAndBeKilled(), testing::KilledBySignal(SIGKILL), "");
    {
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

TEST_F(SqliteSaveTest, AFolderThatCannotBeWrittenIsStillRead) {
    openSave(folder.path(), "a").file->write(progress);
    const WriteProtection protection(folder.path());

    const auto save = openSave(folder.path(), "a");
    EXPECT_EQ(save.file->read(), progress);
    EXPECT_FALSE(save.file->write({{"level", 13}}));
    EXPECT_EQ(save.notice, "");
    EXPECT_FALSE(openSave(folder.path() / "beneath", "a").file->write(progress));
}

TEST_F(SqliteSaveTest, ASecondCopyIsRefused) {
    const auto first = openSave(folder.path(), "a");
    EXPECT_THAT([&] { openSave(folder.path(), "a"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    EXPECT_TRUE(first.file->write(progress));
}

}  // namespace
}  // namespace quillon

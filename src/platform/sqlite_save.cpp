#include "platform/sqlite_save.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/file_lock.h"
#include "platform/log.h"
#include "platform/private_files.h"
#include "platform/sqlite/database.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

bool isPresent(const fs::path& file) {
    std::error_code unreachable;
    return fs::exists(file, unreachable);
}

StoreValues valuesIn(Database& database) {
    StoreValues values;
    if (database.run("SELECT 1 FROM sqlite_schema").empty()) return values;
    for (auto& row : database.run("SELECT key, value FROM store WHERE typeof(key) = 'text'")) {
        if (row[1]) values.emplace(std::get<std::string>(*row[0]), std::move(*row[1]));
    }
    return values;
}

StoreValues checkedValuesIn(const fs::path& file, Database::Access access) {
    Database database(file, access);
    // SQLite would take the missing part of a last page for zeros.
    const int pageBytes = std::get<int>(*database.run("PRAGMA page_size").at(0).at(0));
    if (fs::file_size(file) % pageBytes != 0) throw DatabaseError("the file is cut short", true);
    const auto verdict = std::get<std::string>(*database.run("PRAGMA quick_check").at(0).at(0));
    if (verdict != "ok") throw DatabaseError(verdict, true);
    return valuesIn(database);
}

/// Reads without changing a byte. Nothing if the save is damaged; no values if it is absent or out of reach.
std::optional<StoreValues> inspect(const fs::path& file) {
    if (!isPresent(file)) return StoreValues{};
    for (const auto access : {Database::Access::ReadOnly, Database::Access::MainFileOnly}) {
        try {
            return checkedValuesIn(file, access);
        } catch (const DatabaseError& error) {
            log::debug(file.string() + ": " + error.what());
            if (error.damaged()) return std::nullopt;
        }
    }
    return StoreValues{};
}

/// Where the save and its companion files went, or nothing if it could not be moved.
std::optional<fs::path> moveAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number) {
        aside = withSuffix(file, ".damaged-" + std::to_string(number));
    }
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code failure;
        fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix), failure);
        if (failure && isPresent(withSuffix(file, suffix))) return std::nullopt;
    }
    return aside;
}

std::unique_ptr<Database> openForWriting(const fs::path& file) {
    // Left to SQLite, a new file would be readable by everybody.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    try {
        auto database = std::make_unique<Database>(file, Database::Access::ReadWrite);
        // A commit then only appends to the log, which outlives a killed process. The disk is waited for
        // when the log is begun, which the last statement here does, and when it is folded in, on closing.
        database->run("PRAGMA journal_mode = WAL");
        database->run("PRAGMA synchronous = NORMAL");
        database->run("PRAGMA wal_autocheckpoint = 10000");
        database->run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        database->run("PRAGMA user_version = 1");
        return database;
    } catch (const DatabaseError& error) {
        log::debug(file.string() + ": " + error.what());
        return nullptr;
    }
}

class SqliteSave final : public SaveFile {
public:
    /// Without a database it keeps to the values that were found.
    SqliteSave(std::unique_ptr<FileLock> lock, std::unique_ptr<Database> database, StoreValues found)
        : lock_(std::move(lock)), database_(std::move(database)), values_(std::move(found)) {}

    StoreValues read() override { return values_; }

    bool write(const StoreValues& changes) override {
        if (!database_) return false;
        try {
            database_->run("BEGIN IMMEDIATE");
            for (const auto& [key, value] : changes)
                database_->run("REPLACE INTO store VALUES (?, ?)", {key, value});
            database_->run("COMMIT");
        } catch (const DatabaseError& error) {
            log::debug(std::string("cannot save: ") + error.what());
            database_->rollBack();
            return false;
        }
        for (const auto& [key, value] : changes) values_.insert_or_assign(key, value);
        return true;
    }

private:
    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<Database> database_;
    StoreValues values_;
};

}  // namespace

OpenedSave openSave(const fs::path& dataFolder, std::string_view levelSet) {
    makePrivateFolder(dataFolder);
    const fs::path file = withSuffix(dataFolder / levelSet, ".sqlite");
    auto lock = std::make_unique<FileLock>(withSuffix(dataFolder / levelSet, ".lock"));
    if (lock->heldElsewhere())
        throw std::runtime_error("another copy of the game is already using " + file.string());

    const auto found = inspect(file);
    const auto aside = found ? std::nullopt : moveAside(file);
    auto database = found || aside ? openForWriting(file) : nullptr;

    std::string notice;
    if (!found) notice = "Your save was damaged, so the game starts afresh.";
    if (aside) notice += " It was moved to " + aside->filename().string() + ".";
    return {std::make_unique<SqliteSave>(std::move(lock), std::move(database), found.value_or(StoreValues{})),
            notice};
}

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && fs::path(data).is_absolute()) return fs::path(data) / "quillon";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/quillon";
}

}  // namespace quillon

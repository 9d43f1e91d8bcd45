#include "platform/sqlite_save.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/file_lock.h"
#include "platform/log.h"
#include "platform/private_files.h"
#include "platform/sqlite/database.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

using Fault = DatabaseError::Fault;

constexpr std::string_view kStoreTable = "store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

std::optional<fs::path> setSaveAside(const fs::path& file) {
    return setAside(file, {"-wal", "-shm", "-journal"});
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
    if (fs::file_size(file) % pageBytes != 0) throw DatabaseError("the file is cut short", Fault::Damaged);
    const auto verdict = std::get<std::string>(*database.run("PRAGMA quick_check").at(0).at(0));
    if (verdict != "ok") throw DatabaseError(verdict, Fault::Damaged);
    return valuesIn(database);
}

/// What the save holds, read without changing a byte; no values if it is absent or out of reach. Or else
/// why it is of no use: "was damaged", "could not be used".
std::variant<StoreValues, std::string> inspect(const fs::path& file) {
    if (!entryExists(file)) return StoreValues{};
    // A folder, a link that leads nowhere, or anything else that SQLite cannot hold.
    std::error_code unreachable;
    if (!fs::is_regular_file(fs::status(file, unreachable))) return "could not be used";
    for (const auto access : {Database::Access::ReadOnly, Database::Access::MainFileOnly}) {
        try {
            return checkedValuesIn(file, access);
        } catch (const DatabaseError& error) {
            log::debug(file.string() + ": " + error.what());
            if (error.fault() == Fault::Damaged) return "was damaged";
        }
    }
    return StoreValues{};
}

/// Null if the save cannot be written for now. Throws if it never will be, because of what it is.
std::unique_ptr<Database> openForWriting(const fs::path& file) {
    // Left to SQLite, a new file would be readable by everybody.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    try {
        auto database = std::make_unique<Database>(file, Database::Access::ReadWrite);
        // Another program's table of that name would refuse our writes, or keep them where we never look.
        const auto table = database->run("SELECT sql FROM sqlite_schema WHERE name = 'store'");
        if (!table.empty() && table[0][0] != StoreValue("CREATE TABLE " + std::string(kStoreTable)))
            throw DatabaseError("its table of values is not the game's", Fault::Damaged);
        // A commit then only appends to the log, which outlives a killed process. The disk is waited for
        // when the log is begun, which the last statement here does, and when it is folded in, on closing.
        database->run("PRAGMA journal_mode = WAL");
        database->run("PRAGMA synchronous = NORMAL");
        database->run("PRAGMA wal_autocheckpoint = 10000");
        database->run(("CREATE TABLE IF NOT EXISTS " + std::string(kStoreTable)).c_str());
        database->run("PRAGMA user_version = 1");
        return database;
    } catch (const DatabaseError& error) {
        log::debug(file.string() + ": " + error.what());
        if (error.fault() != Fault::Access) throw;
        return nullptr;
    }
}

/// What was wrong with the save at hand, and where it went.
struct Trouble {
    std::string what;  ///< "was damaged", "could not be used", "could not be written"; empty if nothing.
    std::optional<fs::path> aside{};

    /// For the player.
    std::string notice() const {
        const std::string where = aside ? " moved to " + aside->filename().string() + "." : "";
        if (what == kUnwritable) {
            // Otherwise the folder too refuses to be written, as the player is told at the first write.
            if (!aside) return {};
            return "Your save " + what + ", so the game goes on with a copy of it. The original was" + where;
        }
        if (what.empty()) return {};
        return "Your save " + what + ", so the game starts afresh." + (aside ? " It was" + where : "");
    }

    static constexpr const char* kUnwritable = "could not be written";
};

class SqliteSave final : public SaveFile {
public:
    /// `trouble` says why the file at hand must be set aside before anything is written; empty if it need
    /// not.
    SqliteSave(std::unique_ptr<FileLock> lock, fs::path file, StoreValues found, std::string trouble)
        : lock_(std::move(lock)),
          file_(std::move(file)),
          values_(std::move(found)),
          trouble_(std::move(trouble)) {}

    /// Gets a database to write to, after setting aside the file at hand if it is of no use. Without one
    /// the save keeps to its values, and tries again at each write.
    Trouble open() {
        Trouble trouble{trouble_};
        if (!trouble_.empty()) {
            trouble.aside = setSaveAside(file_);
            if (!trouble.aside) return trouble;
            trouble_.clear();
        }
        if (tryOpening()) return trouble;
        // It reads, but takes no writes: the game goes on with a copy of what it read.
        trouble = {Trouble::kUnwritable, setSaveAside(file_)};
        if (trouble.aside) {
            behind_ = true;
            if (tryOpening()) writeAll({});
        }
        return trouble;
    }

    StoreValues read() override { return values_; }

    bool write(const StoreValues& changes) override {
        if (!database_) {
            if (const Trouble trouble = open(); trouble.aside) log::error(trouble.notice());
            if (!database_) return false;
        }
        return writeAll(changes);
    }

private:
    /// False if the file will never take a write as it is.
    bool tryOpening() {
        try {
            database_ = openForWriting(file_);
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    bool writeAll(const StoreValues& changes) {
        StoreValues batch = changes;
        // A copy may yet lack some of what the original held; the changes take precedence.
        if (behind_) batch.insert(values_.begin(), values_.end());
        try {
            database_->run("BEGIN IMMEDIATE");
            for (const auto& [key, value] : batch)
                database_->run("REPLACE INTO store VALUES (?, ?)", {key, value});
            database_->run("COMMIT");
        } catch (const DatabaseError& error) {
            log::debug(std::string("cannot save: ") + error.what());
            database_->rollBack();
            return false;
        }
        behind_ = false;
        for (const auto& [key, value] : changes) values_.insert_or_assign(key, value);
        return true;
    }

    std::unique_ptr<FileLock> lock_;
    fs::path file_;
    std::unique_ptr<Database> database_;
    StoreValues values_;
    std::string trouble_;
    bool behind_ = false;
};

}  // namespace

OpenedSave openSave(const fs::path& dataFolder, std::string_view levelSet) {
    makePrivateFolder(dataFolder);
    const fs::path file = withSuffix(dataFolder / levelSet, ".sqlite");
    auto lock = std::make_unique<FileLock>(withSuffix(dataFolder / levelSet, ".lock"));
    if (lock->heldElsewhere())
        throw std::runtime_error("another copy of the game is already using " + file.string());

    auto found = inspect(file);
    auto* const trouble = std::get_if<std::string>(&found);
    auto* const values = std::get_if<StoreValues>(&found);
    auto save = std::make_unique<SqliteSave>(
        std::move(lock), file, values ? std::move(*values) : StoreValues{}, trouble ? *trouble : "");
    std::string notice = save->open().notice();
    return {std::move(save), std::move(notice)};
}

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && fs::path(data).is_absolute()) return fs::path(data) / "quillon";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/quillon";
}

}  // namespace quillon

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store.h"

struct sqlite3;

namespace quillon {

class DatabaseError : public std::runtime_error {
public:
    enum class Fault {
        Damaged,   ///< In what the file holds.
        ReadOnly,  ///< The file takes no writes: SQLite will not write it, or the system will not let it.
        Access,    ///< In getting at it: the disk, the folder, another's lock.
    };

    DatabaseError(const std::string& message, Fault fault) : std::runtime_error(message), fault_(fault) {}

    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

/// A connection to an SQLite file that exists. Whatever fails throws DatabaseError.
class Database {
public:
    enum class Access {
        ReadWrite,
        ReadOnly,
        MainFileOnly,  ///< Reads without the write-ahead log, and so needs no companion files.
    };
    /// Nulls and blobs are empty.
    using Row = std::vector<std::optional<StoreValue>>;

    Database(const std::filesystem::path& file, Access access);

    /// Runs one statement.
    std::vector<Row> run(const char* sql, const std::vector<StoreValue>& parameters = {});
    /// Abandons the open transaction, if there is one.
    void rollBack() noexcept;

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace quillon

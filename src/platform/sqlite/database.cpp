/*
 * Wraps an SQLite connection so that each statement is prepared, bound, stepped to its end and
 * finalised within one call of run. Values go in through bindValue and come out through
 * currentRow, while check turns a failing status into a DatabaseError whose fault tells the caller
 * what kind of trouble it is.
 */
#include "platform/sqlite/database.h"

#include <sqlite3.h>

namespace quillon {
namespace {

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(file).string()) {
        switch (letter) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3F"; break;
            case '#': uri += "%23"; break;
            default: uri += letter;
        }
    }
    return uri;
}

int bindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
    if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must outlive the
    // stepping. The caller's parameters do, as run finishes with the statement before it returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; auto& cell : row) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) {
            cell.emplace(sqlite3_column_int(statement, column));
        } else if (type == SQLITE_FLOAT) {
            cell.emplace(static_cast<float>(sqlite3_column_double(statement, column)));
        } else if (type == SQLITE_TEXT) {
            // The text is fetched before its length, since fetching may convert the value and
            // change the byte count. Taking the length from SQLite also keeps any zero bytes
            // inside the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            cell.emplace(std::string(text, sqlite3_column_bytes(statement, column)));
        }
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : connection_(nullptr, sqlite3_close) {
    const std::string uri = uriOf(file) + (access == Access::MainFileOnly ? "?immutable=1" : "");
    // Neither mode includes SQLITE_OPEN_CREATE, so opening a file that does not exist fails
    // instead of making an empty one.
    const int mode = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands over a connection even when opening fails. It is owned before the
    // check, so that check can read its message and the throw still closes it.
    connection_.reset(opened);
    check(status);
}

std::vector<Database::Row> Database::run(const char* sql, const std::vector<StoreValue>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    // Finalises on every way out, including a throw from binding or stepping. A connection with
    // unfinalised statements would refuse sqlite3_close.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 1; const auto& value : parameters) check(bindValue(prepared, index++, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(currentRow(prepared));
    check(status);
    return rows;
}

void Database::rollBack() noexcept {
    // Bypasses run, which would throw when no transaction is open; the result is ignored for the
    // same reason.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    using enum DatabaseError::Fault;
    // Our statements are sound, so a plain SQLITE_ERROR means that the tables are not ours.
    const bool damaged = status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
    // The message belongs to the connection's latest call, so a status must be checked before
    // anything else is run on it. A lock held by another, SQLITE_BUSY, ends up as Access.
    throw DatabaseError(sqlite3_errmsg(connection_.get()),
                        damaged ? Damaged : (status == SQLITE_READONLY ? ReadOnly : Access));
}

}  // namespace quillon

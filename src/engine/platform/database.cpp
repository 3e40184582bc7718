/*
 * Wraps an SQLite connection so that statements go in as text with values and come back as rows of
 * variants. Run prepares, binds, steps and finalises in one call, and the constructor and
 * Transaction use it for their own statements. Result codes pass through Check, which turns a
 * failure into a DatabaseError and sorts damage to the file from other causes. MoveAside works on
 * file names alone and needs no connection.
 */
#include "engine/platform/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace kelvario {
namespace {

// Someone may be looking into the file with the sqlite3 tool.
constexpr int kBusyTimeoutMs = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// With SQLITE_STATIC SQLite does not copy the text, so the value must outlive the statement's
// steps; in Run the caller's list does. The size is passed along, so text may hold zero bytes. An
// empty variant is bound as NULL.
int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *whole);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        // Text and blobs both end up as strings. SQLite returns a null pointer for an empty blob,
        // which must not reach the string's constructor.
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            return bytes != nullptr ? std::string(bytes, size) : std::string();
    }
}

template <typename T>
T ValueOrDefault(const SqlValue& value) {
    const T* held = std::get_if<T>(&value);
    return held != nullptr ? *held : T{};
}

}  // namespace

std::int64_t SqlRow::Long(std::size_t column) const {
    // A column of another kind falls back to the default, but an index past the end of the row
    // throws std::out_of_range.
    return ValueOrDefault<std::int64_t>(columns.at(column));
}

double SqlRow::Double(std::size_t column) const {
    return ValueOrDefault<double>(columns.at(column));
}

std::string SqlRow::Text(std::size_t column) const {
    return ValueOrDefault<std::string>(columns.at(column));
}

Database::Database(const std::string& path)
    : m_Path(path.empty() ? ":memory:" : path), m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(m_Path.c_str(), &connection);
    // sqlite3_open usually hands out a connection even when it fails. Taking ownership before the
    // check gets it closed, and lets Check read the error message from it.
    m_Connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    // The log is folded into the file every hundred pages and then cut back, so that a small save does not keep a log
    // of megabytes beside it.
    Run("PRAGMA wal_autocheckpoint = 100");
    Run("PRAGMA journal_size_limit = 262144");
}

std::vector<SqlRow> Database::Run(const char* sql, std::initializer_list<SqlValue> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& value : values) {
        // SQLite counts parameters from 1, hence the increment before use.
        Check(Bind(prepared, ++index, value));
    }

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ReadColumn(prepared, column));
        }
    }
    // The loop also ends on an error, so rows read up to then are dropped by the exception rather
    // than returned as if complete.
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, so a busy file fails here, before any of the work
    // has run. SQLite does not nest transactions, so `work` must not call Transaction on this
    // connection.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try block, so that a failed commit is rolled back too.
        Run("COMMIT");
    } catch (...) {
        // This fails when SQLite has rolled back by itself, which is just as good.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string Database::MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string aside = path + ".damaged";
    // For "a.db" the names tried are "a.db.damaged", "a.db.damaged-2", "a.db.damaged-3" and so on.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        throw DatabaseError(fmt::format("\"{}\" is damaged and cannot be moved: {}", path, error.message()), false);
    }
    // SQLite finds the log by the database's name, so it must move along and not be left for a new
    // file of the old name. The "-shm" file is only an index that can be rebuilt from the log.
    // Errors are ignored, as neither file need exist.
    fs::rename(path + "-wal", aside + "-wal", error);
    fs::remove(path + "-shm", error);
    return aside;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so a plain error means that the file lacks a table or a column.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(fmt::format("\"{}\": {}", m_Path, sqlite3_errmsg(m_Connection.get())), isDamage);
}

}  // namespace kelvario

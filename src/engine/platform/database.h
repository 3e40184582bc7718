#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace kelvario {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One row of a query's result. A column of another kind than the one asked for reads as 0 or "".
struct SqlRow {
    std::vector<SqlValue> columns;

    std::int64_t Long(std::size_t column) const;
    double Double(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), m_IsDamage(isDamage) {}

    // True when the file's content is at fault, rather than the disk or the permissions.
    bool IsDamage() const { return m_IsDamage; }

private:
    bool m_IsDamage;
};

// A connection to one SQLite file, for one thread at a time. Commits go to a write-ahead log: they survive a killed
// process without waiting for the disk. Every failure is a DatabaseError.
class Database {
public:
    // Creates the file if need be. An empty path gives a database in memory.
    explicit Database(const std::string& path);

    // Runs one statement, its "?" marks bound to the values in order.
    std::vector<SqlRow> Run(const char* sql, std::initializer_list<SqlValue> values = {});
    // Everything that `work` runs is stored, or nothing is.
    void Transaction(const std::function<void()>& work);

    // Renames a closed database and its log to a name that is not taken yet, which is returned.
    static std::string MoveAside(const std::string& path);

private:
    void Check(int result) const;

    std::string m_Path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace kelvario

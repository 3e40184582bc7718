/*
 * Gives the routes their database and files. The database is opened, checked and given its tables
 * on first use, then kept; files are read afresh on each call from the packaged or the operator's
 * folder.
 */
#include "standins/service/service_context.h"

#include "engine/core/files.h"

#include <fmt/core.h>

namespace kelvario {
namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users(user_id TEXT PRIMARY KEY, record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS scores(group_id TEXT, period INTEGER, user_id TEXT, score REAL NOT NULL,"
    " user_name TEXT, picture_url TEXT, PRIMARY KEY(group_id, period, user_id))",
};

std::optional<std::string> ReadInside(const std::string& folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // With an empty folder the path would start at the root of the file system. Any ".." is
    // refused, even inside a name such as "a..b".
    const bool isAllowed = !folder.empty() && name.find("..") == name.npos && name.find('\0') == name.npos;
    return isAllowed ? Files::Read(path) : std::nullopt;
}

}  // namespace

Database& ServiceContext::Data() {
    if (m_Database) {
        return *m_Database;
    }
    std::string path;
    if (!m_Options.folder.empty()) {
        Files::MakeFolders(m_Options.folder);
        path = fmt::format("{}/{}", m_Options.folder, kDatabaseName);
    }
    try {
        OpenDatabase(path);
    } catch (const DatabaseError& error) {
        // Only damage leads to a fresh start, and only once: other errors, and a failure of the
        // second try, reach the caller.
        if (!error.IsDamage()) {
            throw;
        }
        Database::MoveAside(path);
        OpenDatabase(path);
    }
    return *m_Database;
}

void ServiceContext::OpenDatabase(const std::string& path) {
    Database database(path);
    if (database.Run("PRAGMA quick_check(1)").at(0).Text(0) != "ok") {
        throw DatabaseError("The service's database is damaged.", true);
    }
    for (const char* statement : kSchema) {
        database.Run(statement);
    }
    // Set last, so a failed open leaves it empty and the next call tries again.
    m_Database = std::move(database);
}

std::optional<std::string> ServiceContext::PackagedFile(std::string_view name) const {
    return ReadInside(m_Options.contentFolder, name);
}

std::optional<std::string> ServiceContext::OwnFile(std::string_view name) const {
    return ReadInside(m_Options.folder, name);
}

}  // namespace kelvario

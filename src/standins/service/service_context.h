#pragma once

#include "engine/platform/database.h"
#include "standins/service/service_options.h"

#include <optional>
#include <string_view>

namespace kelvario {

// What the routes of the local service share: its clock, its database and its files.
class ServiceContext {
public:
    static constexpr std::string_view kDatabaseName = "service.db";

    explicit ServiceContext(ServiceOptions options) : m_Options(std::move(options)) {}

    const ServiceOptions& Options() const { return m_Options; }
    std::int64_t Now() const { return m_Options.now(); }

    // Opened by the first request that needs it, so that the game's start does not wait for the disk. A damaged
    // file is kept aside.
    Database& Data();

    // None for a file that is missing, or whose name leads out of its folder.
    std::optional<std::string> PackagedFile(std::string_view name) const;
    std::optional<std::string> OwnFile(std::string_view name) const;

private:
    void OpenDatabase(const std::string& path);

    ServiceOptions m_Options;
    std::optional<Database> m_Database;
};

}  // namespace kelvario

#include "engine/platform/json.h"
#include "standins/service/service_context.h"
#include "standins/service/service_router.h"
#include "standins/service/service_routes.h"

namespace kelvario {
namespace {

constexpr std::string_view kPackagedVersions = "RemoteData/local_data_version.json";
constexpr const char* kPackagedTables = "DataTables/Bytes/";
constexpr const char* kOwnTables = "tables/";

// The packaged tables as the one release for every version of the game. A game that has them downloads nothing.
std::string PackagedRelease(const ServiceContext& context) {
    Json release =
        JsonUtility::ParseObject(context.PackagedFile(kPackagedVersions).value_or("")).value_or(Json::object());
    release["verison_range"] = "0.0.0~999.999.999";
    return JsonUtility::Write({{"versions", Json::array({release})}});
}

std::optional<std::string> TableStoreFile(const ServiceContext& context, const std::string& name) {
    if (std::optional<std::string> own = context.OwnFile(kOwnTables + name)) {
        return own;
    }
    return name == "versions.json" ? PackagedRelease(context) : context.PackagedFile(kPackagedTables + name);
}

}  // namespace

// An operator publishes a release by putting "versions.json" and the changed tables into the folder "tables".
void AddTableStoreRoutes(ServiceRouter& router, ServiceContext& context) {
    router.Files("/KR/release/", [&context](const std::string& name) { return TableStoreFile(context, name); });
}

}  // namespace kelvario

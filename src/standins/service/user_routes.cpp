/*
 * Registers the account routes and joins the stored user record with the remote configuration.
 * Signing in and logging in share LogIn and differ in where the id comes from: a new one, or the
 * one in the path. The other POST routes go straight to UserAccounts::Update, each with its own
 * list of members that a client may change. Handlers get plain JSON and return plain JSON, since
 * the router deals with the envelope.
 */
#include "engine/platform/json.h"
#include "services/user/bonus_feed.h"
#include "standins/service/service_context.h"
#include "standins/service/service_router.h"
#include "standins/service/service_routes.h"
#include "standins/service/user_accounts.h"

namespace kelvario {
namespace {

constexpr std::string_view kOwnConfig = "remote_config.json";
constexpr std::string_view kPackagedConfig = "RemoteData/local_config_Kelvario.json";

// Read for every login, so that an operator's change needs no restart.
Json ServedConfiguration(const ServiceContext& context) {
    // An operator's file replaces the packaged one as a whole; the two are not merged.
    std::optional<std::string> text = context.OwnFile(kOwnConfig);
    if (!text) {
        text = context.PackagedFile(kPackagedConfig);
    }
    std::optional<Json> configuration = JsonUtility::ParseObject(text.value_or(""));
    if (!configuration) {
        // Not a ServiceError, so the router answers it with status 500. This also covers the case
        // where neither file exists.
        throw std::runtime_error("The service's remote configuration is no JSON object.");
    }
    return std::move(*configuration);
}

Json LogIn(ServiceContext& context, const std::string& userId, const Json& device) {
    // Read before the update, so that a broken configuration stops the login before a user is
    // written.
    const Json configuration = ServedConfiguration(context);
    const Json user = UserAccounts(context).Update(
        userId, device, {"country_code", "client_country_code", "device_model", "user_group"});
    return {{"remote_config", configuration}, {"user", user}};
}

}  // namespace

void AddUserRoutes(ServiceRouter& router, ServiceContext& context) {
    // Has to be registered before "/user-api/user/{user_id}", which would also fit this path and
    // take "sign-in" for an id. LogIn stores the new id at once, which moves the count that NewId
    // builds on.
    router.Post("/user-api/user/sign-in", [&context](const ServiceRequest&, const Json& device) {
        return LogIn(context, UserAccounts(context).NewId(), device);
    });
    router.Post("/user-api/user/login/{user_id}", [&context](const ServiceRequest& request, const Json& device) {
        return LogIn(context, request.Value("user_id"), device);
    });
    router.Post("/user-api/user/{user_id}", [&context](const ServiceRequest& request, const Json& changes) {
        // The list is the limit of this route: a "country_code" sent here is dropped without an
        // error.
        return UserAccounts(context).Update(request.Value("user_id"), changes, {"email", "user_name", "vip_user"});
    });
    router.Post("/user-api/user/{user_id}/attribution-info",
                [&context](const ServiceRequest& request, const Json& changes) {
                    return UserAccounts(context).Update(request.Value("user_id"), changes, {"conversion_data"});
                });
    // Nobody is here to send gifts, so every feed is empty.
    router.Get("/user-api/bonus-feed/fetch/{user_id}", [](const ServiceRequest& request, const Json&) {
        // The other routes with an id in their path get this check from Update, which is not
        // called here.
        UserAccounts::CheckId(request.Value("user_id"));
        return Json(BonusFeedResponse{.user_id = request.Value("user_id")});
    });
}

}  // namespace kelvario

#include "engine/platform/json.h"
#include "standins/service/service_context.h"
#include "standins/service/service_router.h"
#include "standins/service/service_routes.h"

namespace kelvario {

// The publisher's client reads the stamp as a text, the game's own as a number.
void AddTimeRoutes(ServiceRouter& router, ServiceContext& context) {
    router.Get("/user-api/time", [&context](const ServiceRequest&, const Json&) {
        return Json{{"server_timestamp", std::to_string(context.Now())}};
    });
    router.Get("/game-api/time", [&context](const ServiceRequest&, const Json&) {
        return Json{{"server_timestamp", context.Now()}};
    });
}

}  // namespace kelvario

#pragma once

// The areas of the local service, a file for each. The context outlives the router.
namespace kelvario {

class ServiceContext;
class ServiceRouter;

// "/user-api": accounts, the remote configuration and the bonus feed.
void AddUserRoutes(ServiceRouter& router, ServiceContext& context);
// The clock, under "/user-api" and "/game-api".
void AddTimeRoutes(ServiceRouter& router, ServiceContext& context);
// "/activity-api": seasons and leaderboards.
void AddActivityRoutes(ServiceRouter& router, ServiceContext& context);
// Newer balance tables.
void AddTableStoreRoutes(ServiceRouter& router, ServiceContext& context);
// Newer pictures, sounds and templates, for a game in the updatable resource mode.
void AddResourceStoreRoutes(ServiceRouter& router, ServiceContext& context);

}  // namespace kelvario

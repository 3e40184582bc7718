#pragma once

#include "engine/platform/json_fwd.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvario {

class ServiceContext;

// The accounts of the local service. A record is a JSON object, which the game knows as its user record.
class UserAccounts {
public:
    explicit UserAccounts(ServiceContext& context) : m_Context(context) {}

    // Throws a ServiceError unless the id could be one of ours.
    static void CheckId(std::string_view userId);
    // What other players get to see of an id, which is its owner's only credential.
    static std::string PublicId(std::string_view userId);

    std::string NewId() const;
    // Copies those members of `changes` into the record, and gives the record. An id that is not known yet gets a
    // new one: a player keeps the account when the service's data is lost, or on moving to a shared service.
    Json Update(const std::string& userId, const Json& changes, std::initializer_list<const char*> members) const;

private:
    ServiceContext& m_Context;
};

}  // namespace kelvario

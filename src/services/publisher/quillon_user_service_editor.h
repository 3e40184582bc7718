#pragma once

#include "engine/core/handle.h"
#include "engine/platform/json_fwd.h"
#include "services/publisher/quillon_user_service.h"

#include <string_view>

namespace kelvario {

// The publisher's user service where there is no Java side: it speaks to the server itself. The first login signs
// up, and the id that comes back is kept in the preferences for every later one. Main thread only.
class QuillonUserServiceEditor final : public IQuillonUserService, public Tracked {
public:
    static constexpr std::string_view kUserIdPreferenceKey = "Quillon.UserId";

    static constexpr int kNoNetworkCode = -1;
    // A request that could not be built, or a reply that could not be read.
    static constexpr int kUnreadableCode = -2;
    static constexpr int kNoLocalUserCode = -5202;

    QuillonUserServiceEditor();

    std::string GetUserId() override { return userId; }
    // Ignored once there is an id.
    void SetUserId(const std::string& id) override;
    std::string GetUserGroup() override { return userGroup; }
    void SetUserGroup(const std::string& group) override { userGroup = group; }
    void Login(const QuillonCallbacks& callbacks) override;
    // Signs up as someone new, and keeps nothing.
    void DebugLogin(const QuillonCallbacks& callbacks) override;
    void UpdateEmail(const std::string& email, const QuillonCallbacks& callbacks) override;
    void UpdateUserName(const std::string& userName, const QuillonCallbacks& callbacks) override;
    void UpdateAFConversionData(const std::string& conversionData, const QuillonCallbacks& callbacks) override;
    void SyncTime(const QuillonCallbacks& callbacks) override;
    void UpdateCurrentUserVIPState(int isVip, const QuillonCallbacks& callbacks) override;
    void FetchBonus(const QuillonCallbacks& callbacks) override;

private:
    Json SimulateDeviceInfo() const;
    void StoreUserId(const std::string& id);
    void UpdateUserData(const Json& changes, std::string_view endpoint, const QuillonCallbacks& callbacks);
    // A null body makes it a GET.
    void Request(std::string_view endpoint, const Json& body, const QuillonCallbacks& callbacks);

    std::string userId;
    std::string userGroup;
};

}  // namespace kelvario

#pragma once

#include "data/remote/user_info.h"

namespace kelvario {

// The last user record that the service sent, kept across runs, and whether this run has logged in.
class UserInfoCache {
public:
    static constexpr char LocalUserInfo[] = "local_user_info";

    static UserInfoCache& Instance();
    UserInfoCache();

    const std::optional<UserInfo>& User() const { return m_UserInfo; }
    bool IsLogin() const { return m_IsLogin; }
    bool IsCurrentUser(std::string_view userId) const;

    // Marks the run as logged in; a record with a user id is kept and saved.
    void ReloadUser(const std::optional<UserInfo>& user);

    // In memory only, and not without a record.
    void SetUserType(std::string userType) {
        if (m_UserInfo) {
            m_UserInfo->ut = std::move(userType);
        }
    }

    static std::optional<UserInfo> GetUserInfoFromLocal();
    static void SaveUserInfo(const UserInfo& user);

private:
    std::optional<UserInfo> m_UserInfo;
    bool m_IsLogin = false;
};

}  // namespace kelvario

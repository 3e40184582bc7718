/*
 * Holds the player's record in memory and mirrors it to preferences as JSON. The saved copy is
 * read back once, when the cache is constructed, and written again when a login brings a record
 * with a user id.
 */
#include "data/remote/user_info_cache.h"

#include "data/parse_document.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"

namespace kelvario {

UserInfoCache& UserInfoCache::Instance() {
    return RunState<UserInfoCache>();
}

UserInfoCache::UserInfoCache() : m_UserInfo(GetUserInfoFromLocal()) {}

bool UserInfoCache::IsCurrentUser(std::string_view userId) const {
    return m_UserInfo && m_UserInfo->user_id == userId;
}

void UserInfoCache::ReloadUser(const std::optional<UserInfo>& user) {
    m_IsLogin = true;
    // A reply without an id leaves the earlier record in place, although the run already counts as
    // logged in.
    if (user && !user->user_id.empty()) {
        m_UserInfo = user;
        SaveUserInfo(*user);
    }
}

std::optional<UserInfo> UserInfoCache::GetUserInfoFromLocal() {
    return ParseDocument<UserInfo>(Preferences::GetString(LocalUserInfo), "deserilize local user info exception ");
}

void UserInfoCache::SaveUserInfo(const UserInfo& user) {
    try {
        Preferences::SetString(LocalUserInfo, JsonUtility::Write(user));
    } catch (const std::exception& error) {
        Log::Error("serilize local user info exception {}", error.what());
    }
}

}  // namespace kelvario

/*
 * Drives the player's login and passes smaller requests on to QuillonUserService. A login reply
 * goes through CheckInstallVersion, is parsed as LoginAPIOutput and fills the user and
 * configuration caches before OnLoginComplete is raised. Handlers for replies are wrapped by
 * OnMainThread, so the caches and the signal are touched from the main thread. The install version
 * is stored in the preferences and outlives the run.
 */
#include "services/user/user_client_controller.h"

#include "data/remote/remote_config_cache.h"
#include "data/remote/user_info_cache.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/product.h"
#include "engine/core/run_state.h"
#include "engine/platform/json_model.h"
#include "engine/platform/preferences.h"
#include "services/publisher/quillon_user_service.h"
#include "services/user/install_version.h"

namespace kelvario {
namespace {

constexpr std::string_view kInstallVersionSaveKey = "UserClient.Game_install_version";

using TextHandler = std::function<void(const std::string&)>;

// The inner lambdas copy the text and the handler, since the references need not outlive the
// service's callback. No owner is passed to Post, so whatever the handlers capture must still
// exist when the posted call runs.
QuillonCallbacks OnMainThread(TextHandler onResult, TextHandler onFailureMessage) {
    return {
        [onResult](const std::string& result, int) { MainThread::Post([=] { onResult(result); }); },
        [onFailureMessage](int, const std::string& message) { MainThread::Post([=] { onFailureMessage(message); }); },
    };
}

// Lets callers of SyncTime and FetchBonus leave a callback empty.
template <typename Callback, typename... Arguments>
void CallIfSet(const Callback& callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

}  // namespace

UserClientController& UserClientController::Instance() {
    return RunState<UserClientController>();
}

std::string UserClientController::InstallVersion() {
    // Written only while the key is missing, so after an update the older version is still
    // returned, whatever Product::kVersion is by then.
    if (!Preferences::HasKey(kInstallVersionSaveKey)) {
        Preferences::SetString(kInstallVersionSaveKey, Product::kVersion);
        Preferences::Save();
    }
    return Preferences::GetString(kInstallVersionSaveKey);
}

std::string UserClientController::CheckInstallVersion(const std::string& json) {
    return ResolveVersionBlocks(json, InstallVersion()).value_or(json);
}

void UserClientController::Start() {
    // Stores the version before the login, whose reply is resolved against it.
    InstallVersion();
    Login();
}

void UserClientController::Login() {
    Log::Info("Will login");
    QuillonUserService::Instance().Login(
        OnMainThread([this](const std::string& reply) { OnLoginReply(reply); },
                     [this](const std::string& message) { OnLoginComplete.Emit(false, message); }));
}

void UserClientController::OnLoginReply(const std::string& reply) {
    Log::Debug("(Before)Remote Config & User Info:{}", reply);
    // Must come before parsing, because the blocks override members that LoginAPIOutput then
    // reads.
    const std::string resolved = CheckInstallVersion(reply);
    Log::Debug("Remote Config & User Info:{}", resolved);

    const std::optional<LoginAPIOutput> output = JsonModel::Parse<LoginAPIOutput>(resolved);
    if (!output) {
        Log::Warning("The login reply cannot be read.");
        OnLoginComplete.Emit(false, "unreadable reply");
        return;
    }
    // Both parts are optional. A reply without a user or without a configuration leaves that cache
    // as it was and still counts as a successful login.
    if (output->user) {
        UserInfoCache::Instance().ReloadUser(output->user);
    }
    if (output->remote_config) {
        RemoteConfigCache::Instance().ReloadConfig(output->remote_config);
    }
    // Raised last, so listeners already find the new data in the caches.
    OnLoginComplete.Emit(true, "success");
}

void UserClientController::SetUserGroup(const std::string& userGroup) {
    QuillonUserService::Instance().SetUserGroup(userGroup);
}

void UserClientController::UpdateAFConversionData(const std::string& conversionData) {
    Log::Info("UpdateAFConversionData");
    // The empty callbacks mean that the outcome is not reported to the caller.
    QuillonUserService::Instance().UpdateAFConversionData(conversionData, {});
}

void UserClientController::UpdateCurrentUserVIPState(bool isVip) {
    QuillonUserService::Instance().UpdateCurrentUserVIPState(isVip ? 1 : 0, {});
}

void UserClientController::SyncTime(std::function<void(std::int64_t)> success, std::function<void()> failed) {
    const auto onResult = [success, failed](const std::string& digits) {
        // The time arrives as text: "1700" calls success with 1700, while text that is no whole
        // number calls failed, as a service error does.
        if (const std::optional<std::int64_t> time = JsonUtility::AsLong(digits)) {
            CallIfSet(success, *time);
        } else {
            CallIfSet(failed);
        }
    };
    QuillonUserService::Instance().SyncTime(
        OnMainThread(onResult, [failed](const std::string&) { CallIfSet(failed); }));
}

void UserClientController::FetchBonus(std::function<void(const std::string&)> success, std::function<void()> failed) {
    QuillonUserService::Instance().FetchBonus(
        OnMainThread([success](const std::string& feed) { CallIfSet(success, feed); },
                     [failed](const std::string&) { CallIfSet(failed); }));
}

}  // namespace kelvario

#include "game/startup/update_procedures.h"

#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "engine/platform/json_model.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "game/game_component_center.h"
#include "game/startup/build_info_data_component.h"
#include "game/startup/procedures.h"
#include "game/startup/update_resource_form.h"
#include "services/sdk/game_sdk_init_component.h"
#include "services/service_settings.h"

namespace kelvario {

KV_DEFINE_JSON_MODEL(VersionInfo, ForceUpdateGame, LatestGameVersion, InternalGameVersion, InternalResourceVersion,
                     UpdatePrefixUri, VersionListLength, VersionListHashCode, VersionListCompressedLength,
                     VersionListCompressedHashCode)

namespace {

constexpr const char* kChecking = "Looking for updates...";
constexpr const char* kCheckFailed = "Could not look for updates.\nPlease check your connection.";
constexpr const char* kUpdateFailed = "The update could not be downloaded.\nNothing has been changed.";

ResourceUpdater& Updater() {
    return Framework::Require<ResourceUpdater>();
}

std::string PlatformName() {
    std::string name = Device::ResourcePlatformName();
    if (name != "Windows" && name != "MacOS" && name != "IOS" && name != "Android") {
        throw FrameworkError("Platform '{0}' is not supported.", name);
    }
    return name;
}

// An address without a host is one of the game's own service.
std::string FullAddress(std::string_view address) {
    const std::string regular = Strings::ReplaceAll(address, "\\", "/");
    return regular.starts_with('/') ? ServiceSettings::Origin() + regular : regular;
}

std::string SizeText(std::int64_t bytes) {
    constexpr double kKilobyte = 1024;
    const double kilobytes = static_cast<double>(bytes) / kKilobyte;
    return kilobytes < kKilobyte ? fmt::format("{:.1f} KB", kilobytes)
                                 : fmt::format("{:.1f} MB", kilobytes / kKilobyte);
}

}  // namespace

void UpdateProcedure::Fail(const std::string& message) {
    m_UpdateResourceForm->ShowFailure(message);
}

void UpdateProcedure::ShowProgress(float progress, const std::string& description) {
    m_UpdateResourceForm->SetProgress(progress, description);
}

// The text settings and the copy of the tables are needed in this mode as much as in the other. The loading view takes
// the form's place at once, and is built again because its own pictures may be among the new ones.
void UpdateProcedure::Finish() {
    Guarded([] { GameComponentCenter::GameSdk->BuildLoadingView(); });
    GameComponentCenter::GameSdk->ShowLoading();
    ChangeState<ProcedureInitResources>();
}

void UpdateProcedure::OnEnter() {
    m_IsComplete = false;
    try {
        const auto form =
            Assets::Load<ObjectTemplate>(GameComponentCenter::BuildInfoData->UpdateResourceFormTemplate());
        m_UpdateResourceForm = Instantiate(*form).GetComponent<UpdateResourceForm>();
        m_UpdateResourceForm->onRetry.Connect(this, &UpdateProcedure::Attempt);
        m_UpdateResourceForm->onSkip.Connect(this, &UpdateProcedure::Skip);
    } catch (const std::exception& error) {
        AbortStart(error.what());
        return;
    }
    Attempt();
}

void UpdateProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_IsComplete) {
        MoveOn();
    }
}

void UpdateProcedure::OnLeave(bool /*isShutdown*/) {
    m_Events.UnSubscribeAll();
    if (m_UpdateResourceForm) {
        m_UpdateResourceForm->Object().Destroy();
    }
}

void UpdateProcedure::Attempt() {
    ShowProgress(0, kChecking);
    if (!Guarded([this] { Begin(); })) {
        Fail(kCheckFailed);
    }
}

void UpdateProcedure::Skip() {
    Guarded([] { Updater().UseInstalledResources(); });
    Finish();
}

void ProcedureCheckVersion::OnEnter() {
    m_Events.Subscribe(this, &ProcedureCheckVersion::OnWebRequestSuccess);
    m_Events.Subscribe(this, &ProcedureCheckVersion::OnWebRequestFailure);
    UpdateProcedure::OnEnter();
}

void ProcedureCheckVersion::Begin() {
    const auto& buildInfo = GameComponentCenter::BuildInfoData->BuildInfo();
    if (!buildInfo) {
        throw FrameworkError("The build names no address to check its version at.");
    }
    const std::string address = FullAddress(Strings::ReplaceAll(buildInfo->CheckVersionUrl, "{0}", PlatformName()));
    m_Request = GameComponentCenter::WebRequest->AddWebRequest(address);
}

void ProcedureCheckVersion::MoveOn() {
    if (!m_NeedUpdateVersion) {
        ChangeState<ProcedureVerifyResources>();
        return;
    }
    Machine().SetData("VersionListLength", m_VersionInfo.VersionListLength);
    Machine().SetData("VersionListHashCode", m_VersionInfo.VersionListHashCode);
    Machine().SetData("VersionListCompressedLength", m_VersionInfo.VersionListCompressedLength);
    Machine().SetData("VersionListCompressedHashCode", m_VersionInfo.VersionListCompressedHashCode);
    ChangeState<ProcedureUpdateVersion>();
}

void ProcedureCheckVersion::OnWebRequestSuccess(const WebRequestSuccessEventArgs& event) {
    if (event.SerialId != m_Request) {
        return;
    }
    m_VersionInfo = JsonModel::Parse<VersionInfo>(event.WebResponseBytes).value_or(VersionInfo());
    if (m_VersionInfo.UpdatePrefixUri.empty()) {
        Log::Error("Parse VersionInfo failure.");
        Fail(kCheckFailed);
        return;
    }
    Updater().SetUpdatePrefixUri(FullAddress(m_VersionInfo.UpdatePrefixUri));
    m_NeedUpdateVersion =
        Updater().CheckVersionList(m_VersionInfo.InternalResourceVersion) == CheckVersionListResult::NeedUpdate;
    Complete();
}

void ProcedureCheckVersion::OnWebRequestFailure(const WebRequestFailureEventArgs& event) {
    if (event.SerialId == m_Request) {
        Log::Warning("The version check at '{}' failed: {}", event.WebRequestUri, event.ErrorMessage);
        Fail(kCheckFailed);
    }
}

void ProcedureUpdateVersion::OnEnter() {
    m_VersionList = {TakeData<int>("VersionListLength"), TakeData<int>("VersionListHashCode"),
                     TakeData<int>("VersionListCompressedLength"), TakeData<int>("VersionListCompressedHashCode")};
    UpdateProcedure::OnEnter();
}

void ProcedureUpdateVersion::Begin() {
    const auto onFailure = [this](const std::exception& error) {
        Log::Warning("The version list could not be updated: {}", error.what());
        Fail(kCheckFailed);
    };
    const auto onSuccess = [this](bool) { Complete(); };
    Updater().UpdateVersionList(m_VersionList).Then(this, onSuccess, onFailure);
}

void ProcedureUpdateVersion::MoveOn() {
    ChangeState<ProcedureVerifyResources>();
}

void ProcedureVerifyResources::Begin() {
    Updater().VerifyResources();
    Complete();
}

void ProcedureVerifyResources::MoveOn() {
    ChangeState<ProcedureCheckResources>();
}

void ProcedureCheckResources::Begin() {
    m_Result = Updater().CheckResources();
    Complete();
}

void ProcedureCheckResources::MoveOn() {
    if (m_Result.updateCount == 0) {
        Finish();
        return;
    }
    Machine().SetData("UpdateResourceCount", m_Result.updateCount);
    Machine().SetData("UpdateResourceTotalCompressedLength", m_Result.updateTotalCompressedLength);
    ChangeState<ProcedureUpdateResources>();
}

void ProcedureUpdateResources::OnEnter() {
    m_UpdateCount = TakeData<int>("UpdateResourceCount");
    m_UpdateTotalCompressedLength = TakeData<std::int64_t>("UpdateResourceTotalCompressedLength");
    m_Events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateStart);
    m_Events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateChanged);
    m_Events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateSuccess);
    m_Events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateFailure);
    UpdateProcedure::OnEnter();
}

void ProcedureUpdateResources::Begin() {
    m_IsUpdating = true;
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    RefreshProgress();
    Updater().UpdateResources().Then(this, [this](bool result) { OnUpdateResourcesComplete(result); });
}

void ProcedureUpdateResources::MoveOn() {
    Finish();
}

void ProcedureUpdateResources::OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& event) {
    SetLength(event.Name, event.CurrentLength);
}

void ProcedureUpdateResources::OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& event) {
    ++m_UpdateSuccessCount;
    SetLength(event.Name, event.CompressedLength);
}

void ProcedureUpdateResources::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& event) {
    if (event.RetryCount >= event.TotalRetryCount) {
        Log::Error("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", event.Name,
                   event.DownloadUri, event.ErrorMessage, event.RetryCount);
    }
    SetLength(event.Name, 0);
}

void ProcedureUpdateResources::OnUpdateResourcesComplete(bool result) {
    if (result) {
        Complete();
        return;
    }
    m_IsUpdating = false;
    Log::Error("Update resources complete with errors.");
    Fail(kUpdateFailed);
}

void ProcedureUpdateResources::SetLength(const std::string& name, int length) {
    m_UpdateLengthData[name] = length;
    // The last reports of a failed update arrive after its end, and must not hide the choice.
    if (m_IsUpdating) {
        RefreshProgress();
    }
}

void ProcedureUpdateResources::RefreshProgress() {
    std::int64_t received = 0;
    for (const auto& [name, length] : m_UpdateLengthData) {
        received += length;
    }
    const auto total = static_cast<float>(std::max<std::int64_t>(m_UpdateTotalCompressedLength, 1));
    ShowProgress(static_cast<float>(received) / total,
                 fmt::format("Downloading the update: {} of {}\n{} / {}", m_UpdateSuccessCount, m_UpdateCount,
                             SizeText(received), SizeText(m_UpdateTotalCompressedLength)));
}

}  // namespace kelvario

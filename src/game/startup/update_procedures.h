#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/procedure/procedure_base.h"
#include "framework/resource/resource_updater.h"
#include "framework/web/web_request_component.h"
#include "util/event_subscriber.h"

// The way from the splash to the resources in the updatable mode: check the version, update the list, verify what is
// installed, check what is missing, fetch it.
namespace kelvario {

class UpdateResourceForm;

// The service's word on what is current. Fields are named as their JSON keys.
struct VersionInfo {
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string UpdatePrefixUri;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListCompressedLength = 0;
    int VersionListCompressedHashCode = 0;
};

// One step of the update. It shows the progress form; when it fails, the player may try it again or play with the
// resources that the game already has.
class UpdateProcedure : public ProcedureBase {
protected:
    // Starts the step, on entering and on every retry.
    virtual void Begin() = 0;

    // Changes to the next procedure, in the frame after Complete.
    virtual void MoveOn() = 0;

    void Complete() { m_IsComplete = true; }
    void Fail(const std::string& message);
    void ShowProgress(float progress, const std::string& description);

    // Leaves the update for the rest of the start.
    void Finish();

    // Reads a value that the step before left, and removes it.
    template <typename T>
    T TakeData(const std::string& name) {
        const T value = Machine().GetData<T>(name);
        Machine().RemoveData(name);
        return value;
    }

    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    // Its subscriptions end with the step.
    EventSubscriber m_Events;

private:
    void Attempt();
    void Skip();

    Handle<UpdateResourceForm> m_UpdateResourceForm;
    bool m_IsComplete = false;
};

// Asks the service which version of the resources is current.
class ProcedureCheckVersion final : public UpdateProcedure {
    void OnEnter() override;
    void Begin() override;
    void MoveOn() override;
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& event);
    void OnWebRequestFailure(const WebRequestFailureEventArgs& event);

    int m_Request = 0;
    bool m_NeedUpdateVersion = false;
    VersionInfo m_VersionInfo;
};

// Fetches the list of that version.
class ProcedureUpdateVersion final : public UpdateProcedure {
    void OnEnter() override;
    void Begin() override;
    void MoveOn() override;

    FileCheck m_VersionList;
};

// Drops installed files that are damaged, so that they are fetched again.
class ProcedureVerifyResources final : public UpdateProcedure {
    void Begin() override;
    void MoveOn() override;
};

// Compares the list with what the game has.
class ProcedureCheckResources final : public UpdateProcedure {
    void Begin() override;
    void MoveOn() override;

    CheckResourcesResult m_Result;
};

// Fetches the difference and shows how far it is.
class ProcedureUpdateResources final : public UpdateProcedure {
    void OnEnter() override;
    void Begin() override;
    void MoveOn() override;
    void OnResourceUpdateStart(const ResourceUpdateStartEventArgs& event) { SetLength(event.Name, 0); }
    void OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& event);
    void OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& event);
    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& event);
    void OnUpdateResourcesComplete(bool result);
    void SetLength(const std::string& name, int length);
    void RefreshProgress();

    int m_UpdateCount = 0;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    int m_UpdateSuccessCount = 0;
    std::map<std::string, int> m_UpdateLengthData;
    bool m_IsUpdating = false;
};

}  // namespace kelvario

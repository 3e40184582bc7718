#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/base/framework_module.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

// Fired by a guide when it has finished.
struct GuideCompleteEventArgs : GameEvent<GuideCompleteEventArgs> {};

// One step of the tutorial: it knows when it is due and how to run.
class IGuideItem {
public:
    virtual ~IGuideItem() = default;

    virtual int Id() const = 0;
    virtual int LimitAppearCount() const = 0;
    virtual void Init(const std::any& guideInfo) = 0;
    virtual bool CheckSelf(const std::any& userData) = 0;
    virtual void Execute() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDelete() = 0;
};

using GuideList = std::vector<std::shared_ptr<IGuideItem>>;

// The game's own rules for its guides: which there are, in which order, and how often each may appear.
class IGuideHelper {
public:
    virtual ~IGuideHelper() = default;

    virtual GuideList InitGuide() = 0;
    virtual bool CheckGuide(IGuideItem& guide, const std::any& userData) = 0;
    virtual void ExecuteGuide(IGuideItem& guide) = 0;
    virtual void UnloadGuide() = 0;
};

// Schedules the tutorial. At a fixed interval of real time, and right after a guide completes, it runs the first guide
// of its list that is due. Only one guide runs at a time.
class GuideManager : public FrameworkModule {
public:
    IGuideItem* CurrentGuide() const { return m_CurrentGuide.get(); }
    bool IsGuiding() const { return m_CurrentGuide != nullptr; }

    void SetGuideFormHelper(IGuideHelper* guideHelper) { m_GuideHelper = guideHelper; }
    void SetCheckInterval(int seconds) { m_CheckInterval = seconds; }

    void InitGuide();

    // `userData` is a hint for the guides, such as the task whose button was pressed.
    void CheckAllGuide(const std::any& userData = {});

    // Takes a guide out for good. The helper may do so to the guide that it is judging.
    void DeleteGuide(IGuideItem* guide);

    void CompleteGuide();

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    GuideList m_GuideItems;
    std::shared_ptr<IGuideItem> m_CurrentGuide;
    IGuideHelper* m_GuideHelper = nullptr;
    int m_CheckInterval = 1;
    float m_Timer = 0;
};

}  // namespace kelvario

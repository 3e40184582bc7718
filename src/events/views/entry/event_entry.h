#pragma once

#include <memory>

#include "events/views/entry/activity_entry_base.h"
#include "util/event_subscriber.h"

namespace kelvario {

class EventActivity;
class Image;
struct DoUpgradeEventArgs;
struct OpenUIFormSuccessEventArgs;
struct StoryStateChangedEventArgs;
struct UserMoneyChangedEventArgs;

// The live event's icon: its countdown or state, a dot while there is something new, the rank once the leaderboard is
// open, and a tap to the event's pages. In the event world it hides, but goes on listening: the money earned there is
// the event's score, and it is this icon that counts it and uploads it.
class EventEntry final : public ActivityEntryBase {
public:
    void OnClose() override;

    void Bind(Fields& fields) override;

protected:
    void OnClickListener() override;
    void OnInit() override;
    void OnStatesChanged(bool isFirst) override;
    void OnApplicationPause(bool paused) override;

private:
    void SetTip();
    void SetRank();
    void OnMapChanged();
    void OnUpgrade();
    void OnMoneyChanged(const UserMoneyChangedEventArgs& event);
    void OnFormOpened(const OpenUIFormSuccessEventArgs& event);
    void OnStoryStateChanged(const StoryStateChangedEventArgs& event);
    void OpenEndViewIfDue();

    Handle<SceneObject> _objTip;
    Handle<SceneObject> _objRank;
    Handle<Text> _txtRank;
    Handle<Image> _imgIcon;
    std::shared_ptr<EventActivity> _eventActivity;
    EventSubscriber m_Events;
};

}  // namespace kelvario

#pragma once

#include <set>

#include "engine/scene/component.h"
#include "ui/main/studio/upgrade_look.h"
#include "util/event_subscriber.h"

namespace kelvario {

class BackgroundSkin;
class ObjectTemplate;
struct NewSkinEventArgs;
struct SmallUpgradeEventArgs;
struct StoryStateChangedEventArgs;

// Keeps the studio of the current map behind the main screen. Upgrades that are bought while a page covers it wait
// here until the player can see them.
class MapSkinHandler final : public Component {
public:
    // Replaces the studio. After a change of map it reports when the new one is ready to be seen.
    void SetMapBaseObj(bool changeMap);
    // Plays what has been waiting.
    void SetSkin();

    void Bind(Fields& fields) override;

private:
    void OnStart() override { SetMapBaseObj(false); }
    void OnEnable() override;
    void OnDisable() override { m_Events.UnSubscribeAll(); }

    void AddSkin(const NewSkinEventArgs& event);
    void AddSmallSkin(const SmallUpgradeEventArgs& event);
    void OnStoryStateChanged(const StoryStateChangedEventArgs& event);
    void RefreshUiOnMapChanged();
    void OnUIFormClosed();

    void ShowScene(const ObjectTemplate* scene, bool changeMap);
    bool ShowsCurrentMap() const;
    void ReleaseStory();

    Handle<SceneObject> _bgContent;
    SkinInfos _skinInfos;
    std::set<int> _smallUpgradeInfo;
    Handle<BackgroundSkin> _backgroundSkin;

    int m_MapId = 0;
    Lifetime m_Loading;
    RoutineHandle m_StoryUpgrades;
    EventSubscriber m_Events;
};

}  // namespace kelvario

#pragma once

#include <map>

#include "engine/scene/component.h"
#include "events/activity_types.h"
#include "util/event_subscriber.h"

namespace kelvario {

class VerticalLayout;

// Puts the icon of each open activity on the main screen, and in the event world the event's top bar instead.
class ActivityEntryHandler final : public Component {
public:
    enum class TypeOfEntryPosition { Left = 0, Right = 1, Top = 2, Champion = 3 };

    static TypeOfEntryPosition GetEntryParent(TypeOfActivity /*type*/) { return TypeOfEntryPosition::Right; }

    void Bind(Fields& fields) override;

private:
    // Sorts by ascending type, so that the highest ends up first in its container.
    struct EntryComp {
        static int ConvertActivityTypeToOrder(TypeOfActivity type);
        bool operator()(TypeOfActivity x, TypeOfActivity y) const;
    };

    void OnStart() override;
    void OnDestroy() override;
    void OnActivityOpened(TypeOfActivity type);
    void OnActivityClosed(TypeOfActivity type);
    void ResortActivityEntry();
    void OnMapChanged();
    void ShowTopBar();
    void CloseTopBars();

    Handle<SceneObject> m_RTFChampionContent;
    Handle<SceneObject> m_RTFTopContent;
    Handle<SceneObject> m_RTFRightContainer;
    Handle<SceneObject> m_RTFLeftContainer;
    Handle<VerticalLayout> _layout;
    std::map<TypeOfActivity, Handle<SceneObject>, EntryComp> _activities;
    std::map<TypeOfEntryPosition, Handle<SceneObject>> _dic;
    EventSubscriber m_Events;
    // Renewed on every map change, so that a top bar that loads late does not land in the wrong world.
    Lifetime m_TopBarLoad;
};

}  // namespace kelvario

/*
 * Keeps one icon on the main screen for each open activity, and a top bar while the player is in
 * the event world. Activity signals drive the icons: opening loads a template and places the copy
 * in the container for its position, closing disconnects and destroys it. Map changes drive the
 * bar. Templates arrive through callbacks, so each callback checks again whether its result is
 * still wanted.
 */
#include "events/views/entry/activity_entry_handler.h"

#include <algorithm>
#include <limits>

#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_groups.h"
#include "events/activity_controller.h"
#include "events/views/entry/activity_entry_base.h"
#include "events/views/top_bar/event_top_bar.h"
#include "game/game_events.h"
#include "util/loading/game_obj_loader.h"

namespace kelvario {
namespace {

constexpr float kTopPaddingInEvent = 5;
constexpr float kTopPaddingInNormal = 20;
constexpr std::string_view kTopBarTemplate = "Activity/Event/EventTopBar";

std::string EntryNameOf(TypeOfActivity type) {
    return std::string(ToString(type)) + "Entry";
}

}  // namespace

KV_REGISTER_COMPONENT(ActivityEntryHandler);

int ActivityEntryHandler::EntryComp::ConvertActivityTypeToOrder(TypeOfActivity type) {
    // Stays in range as long as the type values are not negative.
    return std::numeric_limits<int>::max() - static_cast<int>(type);
}

bool ActivityEntryHandler::EntryComp::operator()(TypeOfActivity x, TypeOfActivity y) const {
    // Two reversals cancel out: types 1 and 3 become max - 1 and max - 3, the larger goes first,
    // and so 1 comes before 3.
    return ConvertActivityTypeToOrder(x) > ConvertActivityTypeToOrder(y);
}

void ActivityEntryHandler::Bind(Fields& fields) {
    KV_FIELD(fields, m_RTFChampionContent);
    KV_FIELD(fields, m_RTFTopContent);
    KV_FIELD(fields, m_RTFRightContainer);
    KV_FIELD(fields, m_RTFLeftContainer);
    KV_FIELD(fields, _layout);
}

void ActivityEntryHandler::OnStart() {
    // Filled before any icon is opened, because OnActivityOpened looks its container up with at(),
    // which fails for a position that is not listed.
    _dic = {{TypeOfEntryPosition::Champion, m_RTFChampionContent},
            {TypeOfEntryPosition::Top, m_RTFTopContent},
            {TypeOfEntryPosition::Right, m_RTFRightContainer},
            {TypeOfEntryPosition::Left, m_RTFLeftContainer}};
    ActivityController& controller = ActivityController::Instance();
    // Connected before the loop: an icon may close its activity during Init, and that must already
    // remove the icon.
    controller.OnActivityClosed.Connect(this, &ActivityEntryHandler::OnActivityClosed);
    m_Events.Subscribe<MapChangedEventArgs>(this, &ActivityEntryHandler::OnMapChanged);
    for (const auto& [type, activity] : ActivityController::Activities(controller.OpenedActivities())) {
        OnActivityOpened(type);
    }
    controller.OnActivityOpened.Connect(this, &ActivityEntryHandler::OnActivityOpened);
}

void ActivityEntryHandler::OnDestroy() {
    ActivityController& controller = ActivityController::Instance();
    controller.OnActivityOpened.Disconnect(Owner(this));
    controller.OnActivityClosed.Disconnect(Owner(this));
}

void ActivityEntryHandler::OnActivityOpened(TypeOfActivity type) {
    // An icon of an earlier season of the type goes first.
    const std::string name = EntryNameOf(type);
    const auto& icons = _dic.at(GetEntryParent(type))->Children();
    // Icons are recognised by the name given to them on loading, so both places must build it with
    // EntryNameOf.
    if (std::ranges::any_of(icons, [&](const SceneObject* icon) { return icon->Name() == name; })) {
        OnActivityClosed(type);
    }
    const auto onLoaded = [this, type](const std::shared_ptr<const ObjectTemplate>& entryTemplate) {
        // Two loads for one type can be under way together. The first to arrive places the icon,
        // and the later one finds the type taken and stops.
        if (!entryTemplate || _activities.contains(type)) {
            return;
        }
        SceneObject& icon = Instantiate(*entryTemplate, _dic.at(GetEntryParent(type)).Get());
        icon.SetName(EntryNameOf(type));
        // Recorded before Init, which may close the activity: OnActivityClosed can then find this
        // icon and remove it.
        _activities[type] = icon;
        if (auto* entry = icon.GetComponent<ActivityEntryBase>()) {
            entry->Init(type);
        }
        ResortActivityEntry();
    };
    GameObjLoader::LoadTemplateObj(ActivityController::EntryTemplateOf(type), onLoaded, true, this);
}

void ActivityEntryHandler::OnActivityClosed(TypeOfActivity type) {
    const auto found = _activities.find(type);
    if (found == _activities.end()) {
        return;
    }
    // Forgotten first: the icon may be closing itself, and come back here.
    const Handle<SceneObject> icon = found->second;
    _activities.erase(found);
    // The handle is empty when the icon was destroyed elsewhere, and then forgetting it was all
    // there was to do.
    if (icon) {
        if (auto* entry = icon->GetComponent<ActivityEntryBase>()) {
            // Disconnects the icon from its activity while the component still exists, so it must
            // come before Destroy.
            entry->OnClose();
        }
        icon->Destroy();
    }
}

void ActivityEntryHandler::ResortActivityEntry() {
    for (const auto& [type, icon] : _activities) {
        if (icon) {
            // Each icon moves to the front in turn, so the last one visited ends up first:
            // visiting A, B, C leaves C, B, A within one container.
            icon->SetAsFirstSibling();
        }
    }
}

void ActivityEntryHandler::OnMapChanged() {
    const bool isInEvent = Player().IsInEvent();
    // Only the top inset of the copy changes; the other three go back as they were.
    Insets padding = _layout->Padding();
    padding.top = isInEvent ? kTopPaddingInEvent : kTopPaddingInNormal;
    _layout->SetPadding(padding);
    m_TopBarLoad.Renew();
    // Old bars go on every map change, before a new one is asked for, so moving from one event map
    // to another leaves a single bar.
    CloseTopBars();
    if (isInEvent) {
        ShowTopBar();
    }
}

void ActivityEntryHandler::ShowTopBar() {
    const auto onLoaded = [this](const std::shared_ptr<const ObjectTemplate>& barTemplate) {
        // The player may have left the event world while the template was loading, and a bar
        // placed then would stay until the next map change.
        if (!barTemplate || !Player().IsInEvent()) {
            return;
        }
        SceneObject& bar = Instantiate(*barTemplate, m_RTFTopContent.Get());
        // Puts the bar ahead of the icons that already stand in the top container.
        bar.SetAsFirstSibling();
        if (auto* topBar = bar.GetComponent<EventTopBar>()) {
            topBar->Init();
        }
    };
    GameObjLoader::LoadTemplateObj(kTopBarTemplate, onLoaded, true, m_TopBarLoad);
}

// Also on the way into the event world: a bar left from a map change that was cut short would show twice.
void ActivityEntryHandler::CloseTopBars() {
    // Walks a copy of the child list, because closing a bar may take it out of the container's own
    // list during the loop.
    for (SceneObject* child : std::vector<SceneObject*>(m_RTFTopContent->Children())) {
        if (auto* topBar = child->GetComponent<EventTopBar>()) {
            topBar->Close();
        }
    }
}

}  // namespace kelvario

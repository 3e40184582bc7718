/*
 * Keeps the rows in step with the player's tool timers. SetList rebuilds them all from those
 * timers when listening starts and on MapHideMaskEventArgs, while tool events add or remove single
 * rows in between. _dictionary holds the live rows by id and m_SdInit those still waiting for
 * their intro; a new row enters both, and a removed one leaves both.
 */
#include "ui/features/boosters/booster_handler.h"

#include "data/modules/data_tools.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/ui_events.h"
#include "game/game_events.h"
#include "ui/features/boosters/booster_ongoing_item.h"
#include "ui/features/chest/chest_handler.h"
#include "ui/ui_extension.h"
#include "util/time/count_down_timer.h"

namespace kelvario {
namespace {

constexpr float kIntroStagger = 1.0f / 6;

std::shared_ptr<CountDownTimer> TimerOf(int toolId) {
    const auto& timers = Player().ToolsTimer();
    const auto found = timers.find(toolId);
    return found == timers.end() ? nullptr : found->second;
}

}  // namespace

KV_REGISTER_COMPONENT(BoosterHandler);

void BoosterHandler::Bind(Fields& fields) {
    KV_FIELD(fields, item);
    KV_FIELD(fields, contentTra);
    fields.Optional("chestHandler", chestHandler);
}

void BoosterHandler::Listen(EventSubscriber& events) {
    SetList();
    events.Subscribe(this, &BoosterHandler::OnToolStateChanged);
    events.Subscribe(this, &BoosterHandler::OnAddTime);
    events.Subscribe<CloseUIFormCompleteEventArgs>(this, &BoosterHandler::AnnounceNewRows);
    events.Subscribe<MapHideMaskEventArgs>(this, &BoosterHandler::SetList);
}

void BoosterHandler::SetList() {
    const SceneObject* chest = chestHandler ? &chestHandler->Object() : nullptr;
    // Walks a copy, because destroying a child can change the list being walked. The chest may
    // share this parent and has to survive the rebuild.
    for (SceneObject* child : std::vector(contentTra->Children())) {
        if (child != chest) {
            child->Destroy();
        }
    }
    _dictionary.clear();
    m_SdInit.clear();
    for (const auto& [id, timer] : Player().ToolsTimer()) {
        Create(id, timer->RemainTime);
    }
    ResortItem();
}

void BoosterHandler::Create(int id, std::int64_t remain) {
    // BoosterOngoingItem::Init uses the tool's data without a check, so an id that has none must
    // not get a row.
    if (!DataOf<DataTools>().GetToolDataById(id)) {
        return;
    }
    SceneObject& object = Instantiate(*item, contentTra.Get());
    Handle<BoosterOngoingItem> row = object.GetComponent<BoosterOngoingItem>();
    row->Init(id, remain);
    _dictionary[id] = row;
    m_SdInit[id] = row;
}

// A row that goes takes its intro with it: nothing is left to animate later.
void BoosterHandler::Remove(int id) {
    const auto found = _dictionary.find(id);
    if (found == _dictionary.end()) {
        return;
    }
    if (found->second) {
        found->second->Object().Destroy();
    }
    _dictionary.erase(found);
    m_SdInit.erase(id);
}

void BoosterHandler::ResortItem() {
    for (const auto& [id, row] : _dictionary) {
        // Sending the rows to the end in ascending order of id leaves them sorted: 7, 3 is still
        // 7, 3 after the first move and 3, 7 after the second.
        row->Object().SetAsLastSibling();
    }
    if (chestHandler && chestHandler->Object().Parent() == contentTra.Get()) {
        chestHandler->Object().SetAsLastSibling();
    }
}

void BoosterHandler::OnToolStateChanged(const ToolStateChangedEventArgs& change) {
    const int id = static_cast<int>(change.ToolType);
    const auto timer = TimerOf(id);
    const bool hasRow = _dictionary.contains(id);
    if (timer && !hasRow) {
        Create(id, timer->RemainTime);
        ResortItem();
    } else if (!timer && hasRow) {
        Remove(id);
    }
}

void BoosterHandler::OnAddTime(const PlayToolAddTimeAnimEventArgs& added) {
    const int id = static_cast<int>(added.ToolType);
    const auto timer = TimerOf(id);
    if (!timer) {
        return;
    }
    if (const auto found = _dictionary.find(id); found != _dictionary.end()) {
        found->second->PlayAddTimeAnimation(timer->RemainTime);
    } else {
        Create(id, timer->RemainTime);
        ResortItem();
    }
}

void BoosterHandler::AnnounceNewRows() {
    // Until a form closes with the main view in front, the new rows stay in m_SdInit.
    if (!UIExtension::IsInMainView()) {
        return;
    }
    float delay = 0;
    // The exchange empties the waiting list first, so a row announces itself once. Three live rows
    // start at 0, 1/6 and 1/3 of a second; a dead handle takes no slot.
    for (const auto& [id, row] : std::exchange(m_SdInit, {})) {
        if (row) {
            row->PlayInitAnim(delay);
            delay += kIntroStagger;
        }
    }
}

}  // namespace kelvario

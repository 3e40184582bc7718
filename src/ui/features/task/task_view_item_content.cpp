/*
 * Keeps one slot of the task list going through a chain of claims. Init settles the row template
 * and width once, then builds the first row, and CreateRow hands each row a callback that leads
 * back to ShowNext. ShowNext claims the given task and either swaps in a row for the task that
 * follows or removes the slot. _curItem is the row in place or, during a swap, the one coming in.
 */
#include "ui/features/task/task_view_item_content.h"

#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tweens.h"
#include "game/tasks/reward_task_component.h"
#include "ui/features/task/task_view_item.h"
#include "util/safe_invoke.h"

namespace kelvario {
namespace {

constexpr float kNormalRowWidth = 875;
constexpr Vec2 kChestRowSize{889, 281};
constexpr float kPauseAfterTick = 1.0f / 6;
constexpr float kSlideSeconds = 0.1333f;

}  // namespace

KV_REGISTER_COMPONENT(TaskViewItemContent);

void TaskViewItemContent::Bind(Fields& fields) {
    KV_FIELD(fields, itemNormal);
    KV_FIELD(fields, itemBox);
}

void TaskViewItemContent::Init(const std::shared_ptr<TaskBase>& task, std::function<void()> refreshUi) {
    _refreshUi = std::move(refreshUi);
    const bool hasChest = Player().IsCollectionUnlocked();
    _item = hasChest ? itemBox : itemNormal;
    _sizeX = hasChest ? kChestRowSize.x : kNormalRowWidth;
    if (hasChest) {
        Object().SetSize(kChestRowSize);
    }
    _curItem = CreateRow(task);
}

TaskViewItem& TaskViewItemContent::CreateRow(const std::shared_ptr<TaskBase>& task) {
    TaskViewItem& row = *Instantiate(*_item, &Object()).GetComponent<TaskViewItem>();
    row.Init(task, [this](const std::string& uniqueId) { ShowNext(uniqueId); });
    return row;
}

void TaskViewItemContent::ShowNext(const std::string& taskUniqueId) {
    const std::shared_ptr<TaskBase> next = GameComponentCenter::Task->ClaimOneTask(taskUniqueId);
    if (!next) {
        Object().Destroy();
        SafeInvoke(_refreshUi);
        return;
    }
    // CreateRow runs before the exchange, so both rows exist during the swap: finished holds the
    // old one and _curItem the new one.
    const Handle<TaskViewItem> finished = std::exchange(_curItem, CreateRow(next));
    // Chest rows are 889 wide, so the new row starts at -889 and the old one leaves for 889. Both
    // travel the same distance in the same time and move as one strip.
    _curItem->Object().SetLocalPosition({-_sizeX, 0});
    // A claim during the slide would start a second sequence on a row that is still moving, so the
    // button stays off until OnComplete.
    _curItem->SetClaimInteractable(false);
    Sequence(this)
        .Append(finished->ShowDone())
        .AppendInterval(kPauseAfterTick)
        .Append(Tweens::LocalMoveX(_curItem->Object(), 0, kSlideSeconds))
        .Join(Tweens::LocalMoveX(finished->Object(), _sizeX, kSlideSeconds))
        .OnComplete([this, finished] {
            finished->Object().Destroy();
            _curItem->SetClaimInteractable(true);
        });
}

}  // namespace kelvario

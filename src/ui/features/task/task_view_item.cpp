/*
 * Fills one row of the task list and keeps it current while its task advances. Init stores the
 * task and the callback, then sets the texts, pictures and button from the task. Progress events
 * later refresh the bar and turn the button from GO to CLAIM. A click either hands the task's
 * unique id to the callback or leads the player to the target, and ShowDone swaps the button for
 * the done mark.
 */
#include "ui/features/task/task_view_item.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "game/tasks/counting_tasks.h"
#include "game/tasks/upgrade_tasks.h"
#include "ui/features/upgrade/upgrade_view_item.h"
#include "ui/main/world_art.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/stamp.h"
#include "util/loading/material_loader.h"
#include "util/loading/sprite_loader.h"
#include "util/safe_invoke.h"

namespace kelvario {
namespace {

constexpr float kTypeIconScale = 1.15f;

std::string_view RewardIcon(TaskRewardType type) {
    switch (type) {
        case TaskRewardType::Bullion:
            return "Common_Bullion";
        case TaskRewardType::IncomeSeconds:
            return "Common_CashTime";
        // Types without a picture of their own, a newly added one included, show the cash icon.
        default:
            return "Common_Cash";
    }
}

// A finished task outlives its map, so the picture is that of the item's own map.
void SetItemIcon(const Handle<Image>& image, const DRUpgradeItem& item) {
    const std::string name = fmt::format("UpgradeView_{}_{}", item.ResourceName, item.MapID);
    // Looks for the picture of that map first: resource Desk on map 3 asks for UpgradeView_Desk_3.
    // If the atlas lacks it, the upgrade screen's own icon choice is used.
    if (SpriteLoader::HasAsset(Constant::Atlas::Upgrade, name)) {
        SpriteLoader::SetSprite(image, Constant::Atlas::Upgrade, name, true);
    } else {
        UpgradeViewItem::SetUpgradeIconImg(image, item.ResourceName);
    }
}

}  // namespace

KV_REGISTER_COMPONENT(TaskViewItem);

void TaskViewItem::Bind(Fields& fields) {
    KV_FIELD(fields, ClaimBtn);
    KV_FIELD(fields, DoneTra);
    KV_FIELD(fields, progress);
    KV_FIELD(fields, desTxt);
    KV_FIELD(fields, rewardTxt);
    KV_FIELD(fields, btnTxt);
    KV_FIELD(fields, progressTxt);
    KV_FIELD(fields, rewardImg);
    KV_FIELD(fields, iconImg);
    KV_FIELD(fields, iconTipImg);
    // Optional because not every row template shows points; Init tests the handle before filling
    // it.
    fields.Optional("_txtScore", _txtScore);
}

void TaskViewItem::Listen(EventSubscriber& events) {
    events.Subscribe(this, &TaskViewItem::OnProgressChanged);
}

// Has to run before ShowProgress, ShowIcon or SetBtnStates, which use _task without a test. The
// task must not be null.
void TaskViewItem::Init(std::shared_ptr<TaskBase> task, ShowNext showNext) {
    _task = std::move(task);
    _showNext = std::move(showNext);
    ClaimBtn->onClick.Connect(this, &TaskViewItem::ClickBtn);
    ShowProgress();
    desTxt->SetText(_task->GetTaskDes());
    SpriteLoader::SetSprite(rewardImg, Constant::Atlas::Common, RewardIcon(_task->RewardType()), true);
    rewardTxt->SetText(_task->RewardText());
    if (_txtScore) {
        _txtScore->SetText(std::to_string(_task->Score()));
    }
    ShowIcon();
    SetBtnStates();
}

void TaskViewItem::ShowProgress() {
    progress->Set(_task->GetProgressBarProgress(), false, true);
    progressTxt->SetText(_task->GetProgressStr());
}

// Picks the picture by the task's class, and the first match wins. A dynamic_cast also accepts
// derived classes, so a new task class derived from one of these takes its branch; other tasks use
// the icon name they supply and get no badge.
void TaskViewItem::ShowIcon() {
    std::string_view badge = "TaskUpgrade";
    if (const auto* itemTask = dynamic_cast<const UpgradeItemTask*>(_task.get())) {
        // Without an item the picture stays as it was, though the upgrade badge is still shown.
        if (itemTask->UpgradeItem()) {
            SetItemIcon(iconImg, *itemTask->UpgradeItem());
        }
    } else if (const auto* typeTask = dynamic_cast<const TaskUpgradeOneType*>(_task.get())) {
        iconImg->Object().SetLocalScale(kTypeIconScale);
        WorldArt::SetTypeIcon(iconImg, typeTask->GetUpgradeTypeIntValue(), false);
    } else if (dynamic_cast<const TaskUseOneTool*>(_task.get())) {
        SpriteLoader::SetSprite(iconImg, Constant::Atlas::Shop, _task->GetIconName());
        badge = "TaskUse";
    } else {
        SpriteLoader::SetSprite(iconImg, Constant::Atlas::Task, _task->GetIconName());
        badge = {};
    }
    // An empty badge name means no badge, so the image is switched off and no sprite is requested
    // for it.
    iconTipImg->Object().SetActive(!badge.empty());
    if (!badge.empty()) {
        SpriteLoader::SetSprite(iconTipImg, Constant::Atlas::Task, badge);
    }
}

void TaskViewItem::SetBtnStates() {
    const bool isComplete = _task->IsTaskComplete();
    SpriteLoader::SetSprite(ClaimBtn->TargetImage(), Constant::Atlas::Common,
                            isComplete ? "Common_BtnOrange" : "Common_BtnBlue");
    btnTxt->SetText(isComplete ? "CLAIM" : "GO");
    MaterialLoader::SetMaterial(btnTxt, isComplete ? "Regular SDF 77 48 23(orange)" : "Regular SDF 23 50 84(blue)");
}

void TaskViewItem::OnProgressChanged(const TaskProgressChangedEventArgs& event) {
    // Rows hear the progress of other tasks too and must pass over it. The event may also come
    // before Init, when there is no task yet.
    if (!_task || _task->TaskId() != event.TaskId) {
        return;
    }
    ShowProgress();
    // The button needs a change only at completion; until then it keeps the GO state that Init
    // gave it.
    if (_task->IsTaskComplete()) {
        SetBtnStates();
    }
}

void TaskViewItem::ClickBtn() {
    // With taskFastComplete set, an unfinished task also goes to the callback, although its button
    // still reads GO. The callback gets the unique id, whereas progress events are matched by
    // TaskId.
    if (_task->IsTaskComplete() || Screens().taskFastComplete) {
        SafeInvoke(_showNext, _task->UniqueId());
    } else {
        _task->GoToTarget();
    }
}

void TaskViewItem::SetClaimInteractable(bool interactable) {
    ClaimBtn->SetInteractable(interactable);
}

// Returns the stamp's tween, so that the caller can wait for it or chain further steps. The mark
// is switched on before the stamp starts.
Tween TaskViewItem::ShowDone() {
    ClaimBtn->Object().SetActive(false);
    DoneTra->SetActive(true);
    return Stamp(*DoneTra);
}

}  // namespace kelvario

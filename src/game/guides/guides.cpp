/*
 * Decides when each tutorial guide is due and what ends it. CheckSelf looks at the player's
 * counters, the screen on show and, for the guides of a task, the task passed as user data. Begin
 * then points at a target taken from Screens() and subscribes to the events that complete the
 * guide. Two guides also keep their progress in the settings, and SpaceGuide's CheckSelf leaves
 * its step in a field for Begin, so the check has to come first.
 */
#include "game/guides/guides.h"

#include <cmath>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/setting/setting_component.h"
#include "framework/ui/ui_events.h"
#include "game/boosters/ad_booster_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "game/tasks/counting_tasks.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/game_form.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

constexpr float kIdleSecondsBeforeReminder = 10;
constexpr float kFullHoldSeconds = 1;
constexpr float kFinishedMapProgress = 0.99F;
// A row that has moved further than this, in world units, was scrolled away.
constexpr float kScrolledDistance = 1;

// These values are stored in the settings, so reordering them would change what a saved step
// means.
enum SpaceStep { kOpenRoom, kStartEditing, kPickPiece, kPickVariant };

template <typename Task>
bool IsAskedBy(const std::any& userData) {
    // The value must hold exactly a const TaskBase*; a pointer of another type, even to a derived
    // task, gives null here. The dynamic_cast then tells which kind of task is asking.
    const auto* task = std::any_cast<const TaskBase*>(&userData);
    return task && dynamic_cast<const Task*>(*task);
}

bool IsShowing(EnumUIForm id) {
    const GameForm* form = UIExtension::GetUIForm(id);
    // An open form may still be hidden or disabled, and that does not count as showing.
    return form && form->IsActiveAndEnabled();
}

bool IsRoomIn(StateOfSpaceView state) {
    return IsShowing(EnumUIForm::SpaceView) && Screens().SpaceState() == state;
}

bool IsSpaceStepShowing(int step) {
    switch (step) {
        case kOpenRoom:
            return IsShowing(EnumUIForm::SettingView);
        case kStartEditing:
            return IsRoomIn(StateOfSpaceView::Preview);
        case kPickPiece:
            return IsRoomIn(StateOfSpaceView::Edit);
        case kPickVariant:
            return IsRoomIn(StateOfSpaceView::Choose);
        default:
            return false;
    }
}

Handle<SceneObject> TargetOfSpaceStep(int step, int category, int level) {
    switch (step) {
        case kOpenRoom:
            return Screens().tsfSpace;
        case kStartEditing:
            return Screens().tsfEdit;
        case kPickPiece:
            return Screens().GetItemEdit(category);
        // Begin gets here only with kPickVariant, because IsSpaceStepShowing refuses any step
        // beyond it.
        default:
            return Screens().GetItemPics(category, level);
    }
}

}  // namespace

bool HoldGuide::CheckSelf(const std::any&) {
    if (!UIExtension::IsInMainView()) {
        return false;
    }
    const int holds = Player().GetHoldCount();
    // With no holds the guide is due at once. After one hold an idle value of 9 is too little and
    // 10 is enough; from two holds on it is never due.
    return holds < 1 || (holds == 1 && Player().GetIdleRemainTime() >= kIdleSecondsBeforeReminder);
}

void HoldGuide::Begin() {
    ShowHoldHint();
    m_EventSubscriber.Subscribe<HoldScreenEventArgs>(this, [this](const HoldScreenEventArgs& event) {
        // Looks at the time of a single event and adds nothing up: two events of 0.6 seconds do
        // not complete the guide.
        if (event.HoldTime >= kFullHoldSeconds) {
            BehaviorTrackerUtil::TrackCompleteHoldGuideEvent();
            OnComplete();
        }
    });
}

bool BatteryGuide::CheckSelf(const std::any& userData) {
    return IsAskedBy<TaskUseOutOfBattery>(userData) && Player().GetUseOutOfBatteryCount() < 1;
}

void BatteryGuide::Begin() {
    ShowHoldHint();
    m_EventSubscriber.Subscribe<TapScreenEventArgs>(this, &BatteryGuide::OnTap);
    CompleteOn<OpenUIFormSuccessEventArgs>();
}

void BatteryGuide::OnTap() {
    ShowPointer(AnimationExtension::CreateBatteryGuideAnimation(Screens().BatteryTra, EffectLayer::kMainView));
    // Listening for the end of a hold starts only after the tap, so that an earlier release does
    // not complete the guide.
    CompleteWhen<HoldScreenEventArgs>([](const HoldScreenEventArgs& event) { return event.IsEnd; });
    // Keeps a second tap from restarting the animation and adding the hold condition again.
    m_EventSubscriber.Unsubscribe<TapScreenEventArgs>(this, &BatteryGuide::OnTap);
}

bool DonationGuide::CheckSelf(const std::any& userData) {
    return IsAskedBy<TaskCatchDonation>(userData);
}

void DonationGuide::Begin() {
    if (!Screens().GuideSpawn) {
        Log::Error("cannot find donation handler!");
        // Completing here matters: nothing has been subscribed yet, so the guide would otherwise
        // stay running with nothing to end it.
        OnComplete();
        return;
    }
    ShowArrow(Screens().GuideSpawn(), Pointing::Down, EffectLayer::kMainView);
    CompleteOn<CatchDonationEventArgs>();
    CompleteOn<OpenUIFormSuccessEventArgs>();
}

bool GiftGuide::CheckSelf(const std::any& userData) {
    return IsAskedBy<TaskCatchGift>(userData) && Player().GetClaimGiftCount() < 1;
}

void GiftGuide::Begin() {
    const auto& currentGift = Screens().GetCurGift;
    if (currentGift && !currentGift()) {
        // The gift has to exist when this call returns, because the handler is asked for it again
        // right away.
        GameComponentCenter::AdBooster->GuideCreateGift();
    }
    if (!currentGift()) {
        Log::Error("{}", currentGift ? "cannot find gift!" : "cannot find gift handler!");
        OnComplete();
        return;
    }
    ShowArrow(currentGift(), Pointing::Right, EffectLayer::kMainView);
    // The opening of any form ends this guide, not only that of the gift's own.
    CompleteOn<OpenUIFormSuccessEventArgs>();
}

bool ChestGuide::CheckSelf(const std::any&) {
    return UIExtension::IsInMainView() && Player().GetBoxCount() > 0;
}

void ChestGuide::Begin() {
    ShowArrow(Screens().ChestTra, Pointing::Down, EffectLayer::kMainView);
    // Other forms may open and close meanwhile; the arrow stays until this one opens.
    CompleteWhenOpened(EnumUIForm::OpenChestView);
}

bool MapGuide::CheckSelf(const std::any&) {
    return UIExtension::IsInMainView() && Player().CurrentMapId() == 1 &&
           Player().GetCurrentMapProgress() > kFinishedMapProgress;
}

void MapGuide::Begin() {
    ShowArrow(Screens().MapTra, Pointing::Up, EffectLayer::kMainView);
    CompleteWhenOpened(EnumUIForm::MapUnlockView);
}

bool UpgradeGuide::CheckSelf(const std::any&) {
    return UIExtension::IsInMainView() && Player().GetOpenUpgradeViewCount() < 1 && Screens().CanUpgrade;
}

void UpgradeGuide::Begin() {
    ShowArrow(Screens().UpgradeTra, Pointing::Down, EffectLayer::kBottomBar);
    // This one subscription serves both steps; OnFormOpened tells them apart by whether
    // m_TsfArrowTarget is set.
    m_EventSubscriber.Subscribe(this, &UpgradeGuide::OnFormOpened);
}

void UpgradeGuide::OnFormOpened(const OpenUIFormSuccessEventArgs& event) {
    // In the first step the guide goes on only if the upgrade view opened and has a row to point
    // at. In the second the target is set, so any further form ends the guide.
    if (m_TsfArrowTarget || !IsOpeningOf(event, EnumUIForm::UpgradeView) || !Screens().GetUpgradeGuideTsf()) {
        OnComplete();
        return;
    }
    m_TsfArrowTarget = Screens().GetUpgradeGuideTsf();
    // Zero stands for a height not yet measured, which the next OnUpdate fills in.
    m_TargetPosY = 0;
    ShowArrow(m_TsfArrowTarget, Pointing::Right, EffectLayer::kForms);
    CompleteOn<CloseUIFormCompleteEventArgs>();
    CompleteOn<DoUpgradeEventArgs>();
}

void UpgradeGuide::OnUpdate() {
    if (!IsRunning() || !m_TsfArrowTarget) {
        return;
    }
    const float height = m_TsfArrowTarget->WorldPosition().y;
    if (m_TargetPosY == 0) {
        m_TargetPosY = height;
    } else if (std::abs(height - m_TargetPosY) > kScrolledDistance) {
        OnComplete();
    }
}

bool EventFirstGuide::CheckSelf(const std::any&) {
    return Player().IsInEvent() &&
           !GameComponentCenter::Setting->GetBool(Constant::UserGameData::UserEventFirstGuide, false) &&
           UIExtension::IsInMainView();
}

void EventFirstGuide::Begin() {
    // Written before the first step, so a player who leaves halfway is not shown the guide again
    // while the flag stands.
    GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserEventFirstGuide, true);
    // The qualified name calls the base version directly; a plain Begin() would call this method
    // again without end.
    UpgradeGuide::Begin();
}

bool SpaceGuide::CheckSelf(const std::any&) {
    std::pair<int, int> won;
    // A missing setting means the first step. The value is kept in _step because Begin works on
    // the step that was checked.
    _step = GameComponentCenter::Setting->GetInt(Constant::UserGameData::UserSpaceStep, kOpenRoom);
    return IsSpaceStepShowing(_step) && Player().HasGetSpaceOnce(won);
}

void SpaceGuide::Begin() {
    std::pair<int, int> won;
    // Asked again because CheckSelf discards the pair; it is needed here for both the target and
    // the end condition.
    Player().HasGetSpaceOnce(won);
    // Subscribed before the step is tested, so that even a run that shows no arrow can still be
    // ended by an event.
    CompleteOn<CloseUIFormCompleteEventArgs>();
    CompleteOn<SpaceStateChangedEventArgs>();
    CompleteWhen<SpaceBottomChooseEventArgs>(
        [won](const SpaceBottomChooseEventArgs& event) { return std::pair(event.Category, event.Level) == won; });
    if (IsSpaceStepShowing(_step)) {
        const int layer = _step == kOpenRoom ? EffectLayer::kForms : EffectLayer::kRoom;
        ShowArrow(TargetOfSpaceStep(_step, won.first, won.second), Pointing::Down, layer);
        // Saved when the step is shown, not when the player has followed it. After kPickVariant,
        // which is 3, the stored value is 4; IsSpaceStepShowing answers false to that, and the
        // guide is no longer due.
        GameComponentCenter::Setting->SetInt(Constant::UserGameData::UserSpaceStep, _step + 1);
    }
}

}  // namespace kelvario

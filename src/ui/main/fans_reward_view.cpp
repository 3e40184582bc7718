/*
 * Buffs the seconds it is opened with, previews their worth, and claims with the same stored
 * seconds on closing, so the preview and the claim rest on one duration.
 */
#include "ui/main/fans_reward_view.h"

#include "data/collection_util.h"
#include "data/modules/data_unlock_fans_reward.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/effects/animation_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.333f;

}  // namespace

KV_REGISTER_COMPONENT(FansRewardView);

void FansRewardView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, rewardTxt);
    KV_FIELD(fields, btnTra);
}

void FansRewardView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    clickBtn->onClick.Connect(this, [this] { Close(); });
}

void FansRewardView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The cast throws if the form is opened with anything but an int.
    _rewardTime =
        Numbers::ToInt(CollectionUtil::BuffValue(std::any_cast<int>(userData), TypeOfCollection::FansRewardUp));
    rewardTxt->SetText(DoubleExtension::MinifyFormat(Player().GetInstantCount(_rewardTime)));
    // A pulse killed midway can leave the button enlarged, so each opening starts again from 1.
    btnTra->SetLocalScale(1);
    m_Pulse = Tweens::Scale(btnTra, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void FansRewardView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // The pulse loops for ever and has no end of its own.
    m_Pulse.Kill();
    // After a shut-down the milestone is still there to claim.
    if (!isShutdown) {
        // The coins show what the claim returns, not the figure on the label, which was worked out
        // at opening.
        const double reward = DataOf<DataUnlockFansReward>().ClaimFansReward(_rewardTime);
        AnimationExtension::GetCashAnimation(reward, 1, EffectLayer::kMainView);
    }
}

}  // namespace kelvario

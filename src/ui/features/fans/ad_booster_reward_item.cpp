/*
 * Turns a tap on a gift into an offer of cash or bullion. OnClick removes the item, decides the
 * kind through IsCashGift and opens the reward view with the result. The random draw is passed in,
 * so the decision itself depends on nothing but its arguments.
 */
#include "ui/features/fans/ad_booster_reward_item.h"

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/boosters/ad_booster_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"

namespace kelvario {

KV_REGISTER_COMPONENT(AdBoosterRewardItem);

void AdBoosterRewardItem::Bind(Fields& fields) {
    KV_FIELD(fields, clickBtn);
}

void AdBoosterRewardItem::Init() {
    clickBtn->onClick.Connect(this, &AdBoosterRewardItem::OnClick);
    BehaviorTrackerUtil::TrackShowFansGiftIconEvent();
}

bool AdBoosterRewardItem::IsCashGift(const AdBoosterMixRewardRemoteModel& model, int bullionGiftsToday, double draw,
                                     float bullionShare) {
    // With a share of 0.3 a draw of 0.2 gives bullion and 0.5 gives cash. Once the day's limit is
    // reached, it is cash whatever the draw.
    return static_cast<float>(bullionGiftsToday) >= model.bullionMaxTimes || draw > bullionShare;
}

void AdBoosterRewardItem::OnClick() {
    // The item goes first, so it is used up even when there is no model. Nothing below touches its
    // members.
    Object().Destroy();
    const auto model = AdBoosterComponent::MixModel();
    if (!model) {
        return;
    }
    const int bullionGifts = Player().GetMixBullionTimes();
    // No number is drawn once the bullion gifts of the day are used up.
    const bool isCash = static_cast<float>(bullionGifts) >= model->bullionMaxTimes ||
                        IsCashGift(*model, bullionGifts, Random::Value(),
                                   CollectionUtil::BuffValue(model->bullionPercentage, TypeOfCollection::GoldenRateUp));
    UIExtension::OpenUIForm(EnumUIForm::AdBoosterRewardView, FansGift{*model, isCash});
}

}  // namespace kelvario

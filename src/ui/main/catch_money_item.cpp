/*
 * Flies one gift along a loop until its time runs out, it is tapped or its owner disposes of it. A
 * tap either pays at once or opens the special page, decided by chance and by a saved count of
 * normal gifts in a row. The end callback runs on expiry and after a normal payment; a special
 * gift hands it on to its page instead, so the next gift waits for that page.
 */
#include "ui/main/catch_money_item.h"

#include <array>

#include "data/constant.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/main/special_gift_view.h"
#include "ui/ui_extension.h"
#include "util/safe_invoke.h"

namespace kelvario {
namespace {

using Constant::UserGameData::UserDonationNormalCount;

// Counts 0 to 3 still allow a normal gift; at 4 the next tap is special whatever the draw.
constexpr int kMostNormalGiftsInARow = 4;
constexpr float kFlightSeconds = 15;
// Flattens the loop: the point {1.8551, -0.0890} is flown at {1.48408, -0.0445}.
constexpr Vec2 kLoopScale{0.8f, 0.5f};

// Once around the blogger, in world units.
constexpr std::array<Vec2, 43> kFlightLoop{{
    {-0.1333f, 0.9683f},  {-0.6811f, 0.8212f},  {-1.4717f, 0.6283f},  {-1.7647f, 0.4068f},  {-1.9053f, 0.1977f},
    {-1.9332f, -0.0409f}, {-1.9158f, -0.3172f}, {-1.8760f, -0.5649f}, {-1.8065f, -0.8422f}, {-1.6905f, -1.1157f},
    {-1.5105f, -1.2861f}, {-1.2532f, -1.3927f}, {-0.8975f, -1.4171f}, {-0.4034f, -1.4280f}, {0.1306f, -1.3608f},
    {0.7740f, -1.2534f},  {1.2423f, -1.1733f},  {1.6174f, -0.7873f},  {1.8224f, -0.4572f},  {1.8551f, -0.0890f},
    {1.8309f, 0.2915f},   {1.7781f, 0.7824f},   {1.6806f, 1.1740f},   {1.6432f, 1.2433f},   {1.5728f, 1.2895f},
    {1.5008f, 1.3337f},   {1.4111f, 1.3579f},   {1.3185f, 1.3584f},   {1.2591f, 1.3340f},   {1.2160f, 1.3103f},
    {1.1773f, 1.2823f},   {1.1363f, 1.2479f},   {1.0997f, 1.2134f},   {1.0674f, 1.1789f},   {1.0351f, 1.1402f},
    {1.0050f, 1.1100f},   {0.9748f, 1.0863f},   {0.9210f, 1.0669f},   {0.8843f, 1.0540f},   {0.8456f, 1.0454f},
    {0.7939f, 1.0346f},   {0.7443f, 1.0282f},   {-0.0570f, 1.0000f},
}};

}  // namespace

KV_REGISTER_COMPONENT(CatchMoneyItem);

void CatchMoneyItem::Bind(Fields& fields) {
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, progressImg);
}

void CatchMoneyItem::Init(float lifeTime, DonationEnded onDispose) {
    _onDispose = std::move(onDispose);
    _isDispose = false;
    clickBtn->onClick.Connect(this, &CatchMoneyItem::OnClick);
    progressImg->SetFillAmount(1);
    // The emptying ring is also the gift's clock, and its completion is the expiry.
    Tweens::Fill(progressImg, 0, lifeTime).SetEase(Ease::Linear).OnComplete([this] {
        Dispose();
        SafeInvoke(_onDispose);
    });
    BehaviorTrackerUtil::TrackShowFlyingGiftEvent();
    Fly();
}

void CatchMoneyItem::Fly() {
    const auto start = static_cast<std::size_t>(Random::Range(0, static_cast<int>(kFlightLoop.size())));
    std::vector<Vec2> path;
    // The path starts at a random point and wraps around: from 40 it runs 40, 41, 42, 0 and on to
    // 39, so all 43 points are flown once.
    for (std::size_t i = 0; i < kFlightLoop.size(); ++i) {
        path.push_back(kFlightLoop[(start + i) % kFlightLoop.size()] * kLoopScale);
    }
    Object().SetWorldPosition(path.front());
    Tweens::Path(Object(), std::move(path), kFlightSeconds).SetEase(Ease::Linear);
}

void CatchMoneyItem::Dispose() {
    // The exchange returns the old flag, so the object is destroyed once even if a tap and an
    // expiry both get here.
    if (!std::exchange(_isDispose, true)) {
        Object().Destroy();
    }
}

void CatchMoneyItem::OnClick() {
    const int normalCount = GameComponentCenter::Setting->GetInt(UserDonationNormalCount, 0);
    const DonationRemoteModel model = DonationRewards::Model();
    const float specialChance = SpecialGiftView::HasWatchAd() ? model.special_percent : model.normal_percent;
    // The chance is a fraction: at 0.3, a draw of 0.3 or more is normal and a lower one special.
    // Without a configured model it is 0, and only the count brings a special gift.
    if (normalCount < kMostNormalGiftsInARow && Random::Value() >= specialChance) {
        CatchNormal(normalCount);
    } else {
        CatchSpecial();
    }
    // Runs no callback, since the branch above has already run it or passed it on.
    Dispose();
    GameComponentCenter::Event->Fire(this, CatchDonationEventArgs::Create());
}

void CatchMoneyItem::CatchNormal(int normalCount) {
    BehaviorTrackerUtil::TrackClickFlyingGiftEvent("flying_gift");
    // The count is kept in the settings because each gift is a new item and could not remember the
    // ones before it.
    GameComponentCenter::Setting->SetInt(UserDonationNormalCount, normalCount + 1);
    const double reward = DonationRewards::Normal();
    DonationRewards::Pay(reward, 1);
    SafeInvoke(_onDispose);
    BehaviorTrackerUtil::TrackClaimFlyingGiftEvent(reward);
}

void CatchMoneyItem::CatchSpecial() {
    BehaviorTrackerUtil::TrackClickFlyingGiftEvent("special_gift");
    // The run of normal gifts starts over here, even if the page then does not open.
    GameComponentCenter::Setting->SetInt(UserDonationNormalCount, 0);
    // The page receives the callback as its user data. If it is refused at once, the callback runs
    // here, or no further gift would come; a failure reported later reaches
    // CatchMoneyHandler::OnFormFailed.
    if (!UIExtension::OpenUIForm(EnumUIForm::SpecialGiftView, _onDispose)) {
        SafeInvoke(_onDispose);
    }
}

}  // namespace kelvario

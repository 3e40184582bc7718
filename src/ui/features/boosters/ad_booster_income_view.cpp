/*
 * Shows how long one booster still runs and extends it for a rewarded ad. OnOpen copies the model
 * out of the user data, and the texts, durations, ad placement and analytics follow from it. The
 * time reaches the bar by two routes: ticks, which write it directly, and the count-up after an
 * ad, which holds ticks off while it plays. Without an offline return, the old time is read before
 * the booster is used, since the count-up and the greeting fired at closing both depend on it.
 */
#include "ui/features/boosters/ad_booster_income_view.h"

#include <algorithm>
#include <cctype>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "framework/ui/ui_events.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/screen_fitting.h"
#include "util/loading/material_loader.h"
#include "util/loading/sprite_loader.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr float kCountSeconds = 1;
constexpr float kMultiple = 2;
// As many digits as a float holds.
constexpr int kFloatDigits = 7;

// Set by a visit to the idle page while the alpaca offer has never popped up; the popup controller takes it.
struct AlpacaDue {
    bool _showAlpaca = false;
};

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Builds the multiplier out of sprite tags, an x and then one tag per character. A value that
// formats as 2.5 becomes the sprites x, 2, point and 5, so the font needs a sprite for the point
// too.
std::string SpriteNumber(float value) {
    std::string text = "<sprite name=\"x\">";
    for (const char c : Numbers::General(value, kFloatDigits)) {
        text += "<sprite name=\"";
        text += c;
        text += "\">";
    }
    return text;
}

}  // namespace

KV_REGISTER_COMPONENT(AdBoosterIncomeView);

bool AdBoosterIncomeView::CheckAlpacaPopup() {
    // Reading and clearing in one step means that one visit to the idle page leads to at most one
    // offer, however often this is called.
    if (!std::exchange(RunState<AlpacaDue>()._showAlpaca, false)) {
        return false;
    }
    UIExtension::OpenUIForm(EnumUIForm::AlpacaPurchaseView);
    return true;
}

void AdBoosterIncomeView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, mainImg);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, watchAdBtn);
    KV_FIELD(fields, progress);
    KV_FIELD(fields, titleTxt);
    KV_FIELD(fields, txtDes);
    KV_FIELD(fields, maxTxt);
    KV_FIELD(fields, progressTxt);
    KV_FIELD(fields, addTxt);
    KV_FIELD(fields, txtMulti);
    KV_FIELD(fields, clock);
}

void AdBoosterIncomeView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, &AdBoosterIncomeView::CloseView);
    watchAdBtn->onClick.Connect(this, &AdBoosterIncomeView::WatchAd);
    Screens().CheckAlpacaPopup.Bind({}, &AdBoosterIncomeView::CheckAlpacaPopup);
}

void AdBoosterIncomeView::OnEnable() {
    GameFormEx::OnEnable();
    m_Ticks.Subscribe(this, &AdBoosterIncomeView::OnRemainChanged);
}

void AdBoosterIncomeView::OnDisable() {
    m_Ticks.UnSubscribeAll();
    GameFormEx::OnDisable();
}

int AdBoosterIncomeView::Duration() const {
    const auto bonus = IsIdle() ? TypeOfCollection::IdleAdDurationUp : TypeOfCollection::TapAdDurationUp;
    // The bonus is applied before the conversion to whole seconds. Which bonus it is follows from
    // the model, so OnOpen has to run first.
    return Numbers::ToInt(CollectionUtil::BuffValue(_model.duration, bonus));
}

std::int64_t AdBoosterIncomeView::CurrentRemain() {
    const std::int64_t remain = GameComponentCenter::AdBooster->RemainingSeconds(_model.adBoosterType);
    // Besides returning the time, this records that the booster was off, which makes CloseView
    // fire the icon's greeting. OnOpen asks the component directly instead, so just looking at the
    // page of a booster that is off greets nothing.
    if (remain <= 0) {
        _callAnimation = true;
        return 0;
    }
    return remain;
}

void AdBoosterIncomeView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    FitScreen::FitView(Object());
    _callAnimation = false;
    // The pointer form of any_cast gives null for another type or empty data instead of throwing.
    // The page then falls back to the idle model, or to a default one when there is none.
    if (const auto* model = std::any_cast<AdBoosterDoubleIncomeRemoteModel>(&userData)) {
        _model = *model;
    } else {
        Log::Error("The booster page opened without its booster.");
        _model = AdBoosterComponent::IdleModel().value_or(AdBoosterDoubleIncomeRemoteModel{});
    }
    const bool isIdle = IsIdle();
    // Assigned at each opening, so a visit to the tap page withdraws an offer that was due but not
    // yet shown.
    RunState<AlpacaDue>()._showAlpaca = isIdle && !Player().IsAlpacaPopup();

    titleTxt->SetText(std::string(isIdle ? "Idle" : "Tap") + " Boost!");
    SpriteLoader::SetSprite(mainImg, "Large", "AdBooster_" + std::string(ToString(_model.adBoosterType)));
    txtDes->SetText(isIdle ? "Idle Income" : "Tap Income");
    MaterialLoader::SetMaterial(txtDes, isIdle ? "Regular SDF 63 15 33" : "Regular SDF 72 12 67");
    addTxt->SetText("+ " + Upper(TimeUtils::GetTimeSingleDHMString(Duration(), true)));
    maxTxt->SetText("MAX " + TimeUtils::GetTimeDHMAbbrShort(_model.maxDuration));
    const auto multiple = isIdle ? TypeOfCollection::IdleAdMultipleUp : TypeOfCollection::TapAdMultipleUp;
    txtMulti->SetText(SpriteNumber(CollectionUtil::BuffValue(kMultiple, multiple)));
    SetText(std::max<std::int64_t>(0, GameComponentCenter::AdBooster->RemainingSeconds(_model.adBoosterType)));

    if (isIdle) {
        BehaviorTrackerUtil::TrackShowIdleX2PageEvent(Duration());
        Player().SetIsAlpacaUnlocked(true);
        if (UIExtension::HasUIForm(EnumUIForm::MainView)) {
            Screens().CheckAlpaca();
        }
    } else {
        BehaviorTrackerUtil::TrackShowTapX2PageEvent(Duration());
    }
}

void AdBoosterIncomeView::SetText(std::int64_t remain) {
    // Time beyond the cap is shown as the cap. With a maximum of 14400, a remainder of 15000 gives
    // the text for 14400 and a full bar, and 3600 fills a quarter.
    remain = std::min<std::int64_t>(remain, _model.maxDuration);
    progressTxt->Object().SetActive(remain > 0);
    if (remain > 0) {
        progressTxt->SetText(TimeUtils::GetTimeDHMAbbrShort(static_cast<double>(remain)));
    }
    const double share = _model.maxDuration > 0 ? static_cast<double>(remain) / _model.maxDuration : 0;
    progress->Set(share, true, true);
}

void AdBoosterIncomeView::WatchAd() {
    const bool isIdle = IsIdle();
    constexpr std::string_view kAction = "add_1h";
    if (isIdle) {
        BehaviorTrackerUtil::TrackClickIdleX2PageEvent(kAction);
    } else {
        BehaviorTrackerUtil::TrackClickTapX2PageEvent(kAction);
    }
    // The token is asked before any member is reached through this, which may dangle by the time
    // the ad reports.
    const Owner page = m_OpenPage;
    GameComponentCenter::AdsShow->ShowRewardedAd(isIdle ? AdPlacement::kIdleX2 : AdPlacement::kTapX2,
                                                 [this, page](bool isEarned, bool hasOffline) {
                                                     if (isEarned && page.IsAlive()) {
                                                         OnAdWatched(hasOffline);
                                                     }
                                                 });
}

void AdBoosterIncomeView::OnAdWatched(bool hasOffline) {
    if (hasOffline) {
        // The time counts up once the offline page that comes with the return has gone again.
        if (HasEvent(this, &AdBoosterIncomeView::OnFormClosed)) {
            // A second ad can be watched while the first still waits for its offline page.
            // Dropping the older subscription keeps one closing from starting the count twice.
            Unsubscribe(this, &AdBoosterIncomeView::OnFormClosed);
        }
        Subscribe(this, &AdBoosterIncomeView::OnFormClosed);
    } else {
        // Read before UseDoubleIncome below adds the time. With 1800 seconds left and a duration
        // of 3600, the count runs from 1800 to 5400, and SetText caps what is shown.
        const std::int64_t start = CurrentRemain();
        PlayClockAnim(start, start + Duration());
    }
    GameComponentCenter::AdBooster->UseDoubleIncome(_model.adBoosterType);
    if (IsIdle()) {
        BehaviorTrackerUtil::TrackClaimIdleX2PageEvent(Duration());
    } else {
        BehaviorTrackerUtil::TrackClaimTapX2PageEvent(Duration());
    }
}

void AdBoosterIncomeView::CloseView() {
    const EnumAdBooster type = _model.adBoosterType;
    // Copied before Close, so that the event and the tracking after it do not rest on the state of
    // a closed page.
    const bool callAnimation = _callAnimation;
    Close();
    if (callAnimation) {
        GameComponentCenter::Event->Fire(this, AdBoosterIncomeAnimationEventArgs::Create(type));
    }
    constexpr std::string_view kAction = "close";
    if (type == EnumAdBooster::DoubleIdleIncome) {
        BehaviorTrackerUtil::TrackClickIdleX2PageEvent(kAction);
    } else {
        BehaviorTrackerUtil::TrackClickTapX2PageEvent(kAction);
    }
}

void AdBoosterIncomeView::OnFormClosed(const CloseUIFormCompleteEventArgs& closed) {
    if (closed.UIFormAssetName.find("OfflineView") == std::string::npos) {
        return;
    }
    const std::int64_t end = CurrentRemain();
    // The time has been added by now, so the start is worked back from the end: 5400 left with a
    // duration of 3600 counts from 1800. The floor covers a remainder shorter than one duration.
    PlayClockAnim(std::max<std::int64_t>(0, end - Duration()), end);
    Unsubscribe(this, &AdBoosterIncomeView::OnFormClosed);
}

void AdBoosterIncomeView::OnRemainChanged(const AdBoosterRemainChangedEventArgs& tick) {
    // Ticks carry on during the count-up and would make the number jump, so they are dropped until
    // it ends. Ticks for the other booster arrive here as well.
    if (m_AnimProgress.IsPlaying() || tick.type != _model.adBoosterType) {
        return;
    }
    SetText(tick.remainTime);
}

void AdBoosterIncomeView::PlayClockAnim(std::int64_t start, std::int64_t end) {
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    const auto show = [this](double value) { SetText(Numbers::ToInt<std::int64_t>(std::round(value))); };
    m_AnimProgress = Tweens::Value(this, static_cast<double>(start), static_cast<double>(end), kCountSeconds, show)
                         .SetEase(Ease::InOutSine);
    clock->Play();
}

}  // namespace kelvario

#pragma once

#include <cstdint>

#include "data/remote/remote_config.h"
#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"
#include "ui/widgets/clock.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Animator;
class Button;
class Image;
class ProgressAnimation;
class Text;
struct AdBoosterRemainChangedEventArgs;
struct CloseUIFormCompleteEventArgs;

// The page of one double-income booster, opened with its AdBoosterDoubleIncomeRemoteModel: each rewarded ad adds
// time, up to a cap. The time left is shown as a bar and counts up after an ad.
class AdBoosterIncomeView final : public GameFormEx {
public:
    // Opens the alpaca offer if a visit to the idle page has made it due, and says whether it did.
    static bool CheckAlpacaPopup();

    // In seconds, with the cards' bonus.
    int Duration() const;

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsIdle() const { return _model.adBoosterType == EnumAdBooster::DoubleIdleIncome; }
    std::int64_t CurrentRemain();
    void SetText(std::int64_t remain);
    void WatchAd();
    void OnAdWatched(bool hasOffline);
    void CloseView();
    void OnFormClosed(const CloseUIFormCompleteEventArgs& closed);
    void OnRemainChanged(const AdBoosterRemainChangedEventArgs& tick);
    void PlayClockAnim(std::int64_t start, std::int64_t end);

    Handle<Image> mainImg;
    Handle<Button> closeBtn;
    Handle<Button> watchAdBtn;
    Handle<ProgressAnimation> progress;
    Handle<Text> titleTxt;
    Handle<Text> txtDes;
    Handle<Text> maxTxt;
    Handle<Text> progressTxt;
    Handle<Text> addTxt;
    Handle<Text> txtMulti;
    Handle<Clock> clock;

    AdBoosterDoubleIncomeRemoteModel _model;
    // The booster was off before the ad, so its icon greets it when the page closes.
    bool _callAnimation = false;
    TweenSlot m_AnimProgress;
    EventSubscriber m_Ticks;
    // Ends with the page object, so that an ad that reports after it is gone reaches nothing here.
    Lifetime m_OpenPage;
};

}  // namespace kelvario

#pragma once

#include <functional>
#include <string_view>

#include "data/remote/remote_config.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Text;

// The fans' gift page, opened with a FansGift: instant cash or some bullion, paid for watching an ad. Closing it
// without watching declines the gift, and the next bullion gift then draws from a higher range.
class AdBoosterRewardView final : public GameFormEx {
public:
    // The bullion of a gift at that stage: a draw from the stage's range ("lo_hi"), the last range past the end, and
    // `bullionCount` where the range is missing or not two whole numbers. `draw` picks from [lo, hi].
    static int BullionAmount(const AdBoosterMixRewardRemoteModel& model, int stageIndex,
                             const std::function<int(int lo, int hi)>& draw);

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void WatchAd();
    void OnAdWatched();
    std::string_view TypeName() const { return _isCash ? "cash" : "gold"; }
    double CashAmount() const { return _isCash ? _rewardCount : 0; }
    double GoldAmount() const { return _isCash ? 0 : _rewardCount; }

    Handle<Button> closeBtn;
    Handle<Button> watchAdBtn;
    Handle<Image> mainImg;
    Handle<Image> rewardImg;
    Handle<Text> titleTxt;
    Handle<Text> rewardCountTxt;

    AdBoosterMixRewardRemoteModel _model;
    bool _isCash = true;
    bool _isClaimReward = false;
    double _rewardCount = 0;
    Lifetime m_Gift;
};

}  // namespace kelvario

#pragma once

#include <cstdint>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class ProgressAnimation;
class Text;

// What the studio earned while the player was away. An ad multiplies it; any other way of closing the page pays it as
// it is. The amount stays in the save until it is paid, so after a shut-down the page comes again.
class OfflineView final : public GameFormEx {
public:
    void RefreshView();
    void RefreshData();
    void RefreshUI();
    void GetOfflineRewards(bool isDouble);

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void ClaimPlain();
    void WatchAd();

    Handle<Button> closeBtn;
    Handle<Button> claimX2Btn;
    Handle<Text> rewardTxt;
    Handle<Text> timeTxt;
    Handle<Text> txtAdBtn;
    Handle<ProgressAnimation> progressAnimation;

    double _offlineRewardCount = 0;  // still to pay
    std::int64_t _offlineTime = 0;
};

}  // namespace kelvario

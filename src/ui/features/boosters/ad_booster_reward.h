#pragma once

#include <utility>

#include "data/remote/remote_config.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Text;

// What the gift page opens with: the gift's model, and true for cash, false for bullion.
using FansGift = std::pair<AdBoosterMixRewardRemoteModel, bool>;

// The fans' gift on the main screen. A click takes it off the screen, decides between cash and bullion and opens the
// gift's page.
class AdBoosterRewardItem final : public Component {
public:
    // Called right after the handler has made it.
    void Init();
    void Bind(Fields& fields) override;

private:
    void OnClick();

    Handle<Button> clickBtn;
};

// The gift page: a rewarded ad pays the gift. Closing it unclaimed makes the next gift come sooner and the next bullion
// gift larger.
class AdBoosterRewardView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void WatchAd();
    void Claim();
    // The analytics name of the gift's kind, and its amount as the two analytics amounts.
    std::string_view TypeName() const;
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
    // Renewed at each close, so that an ad that ends after the page has gone pays nothing here.
    Lifetime m_OpenGift;
};

}  // namespace kelvario

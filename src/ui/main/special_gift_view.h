#pragma once

#include "ui/game_form_ex.h"
#include "ui/main/donation_rewards.h"

namespace kelvario {

class Button;
class Text;

// The page of a special gift, opened with a DonationEnded to call when it closes. A watched ad pays the large reward;
// closing it any other way pays the normal one. Each gift pays once.
class SpecialGiftView final : public GameFormEx {
public:
    // Whether the ad of the present or the last special gift was watched.
    static bool HasWatchAd();

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void WatchAd();
    void PaySpecial(double reward);

    Handle<Button> closeBtn;
    Handle<Button> watchAdBtn;
    Handle<Text> _txtReward;
    Handle<Text> _txtMulti;

    DonationEnded _onClose;
    Lifetime m_UnpaidGift;
};

}  // namespace kelvario

#pragma once

#include <memory>

#include "data/data_enums.h"
#include "data/remote/remote_config.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class AdBoosterIncomeItem;
class DelayTimer;
class ObjectTemplate;
struct AdBoosterStateChangedEventArgs;

// The column of ad boosters on the main screen: the x2 idle and x2 tap icons, and the fans' gift once it falls due.
// Every so often a bubble over a booster that is off invites the player to switch it on.
class AdBoosterHandler final : public ListeningWidget {
public:
    // The gift on the screen, or null.
    SceneObject* GetCurGift() const { return _rewardItem.Get(); }

    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Rebuild();
    void SetList();
    void SetItem(const std::optional<AdBoosterDoubleIncomeRemoteModel>& model);
    void SetIncomeDelayTimer();
    void ShowBubble();
    void OnStateChanged(const AdBoosterStateChangedEventArgs& change);

    std::shared_ptr<const ObjectTemplate> doubleIdleItem;
    std::shared_ptr<const ObjectTemplate> doubleTapItem;
    std::shared_ptr<const ObjectTemplate> rewardItem;
    Handle<SceneObject> incomeContentTra;
    Handle<SceneObject> rewardContentTra;
    int _incomeBubbleInterval = 45;

    EnumAdBooster _lastBubbleType = EnumAdBooster::None;
    std::shared_ptr<DelayTimer> _incomeTimer;
    Handle<AdBoosterIncomeItem> _idleIncomeItem;
    Handle<AdBoosterIncomeItem> _tapIncomeItem;
    Handle<SceneObject> _rewardItem;
};

}  // namespace kelvario

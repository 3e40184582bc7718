#pragma once

#include <optional>

#include "data/modules/data_upgrade_item.h"
#include "engine/tween/tween.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class HoldBtn;
class Image;
class Text;
struct DoUpgradeEventArgs;

// The quick upgrade button, from the second map on. It offers the cheapest next level of the map, shows only while the
// player can afford that, and keeps buying while it is held.
class FastUpgrade final : public ListeningWidget {
public:
    void ClickBtn();
    void Bind(Fields& fields) override;

private:
    struct Offer {
        RowPtr<DRUpgradeItem> item;
        RowPtr<DRUpgradeInfoMap> current;
        RowPtr<DRUpgradeInfoMap> next;
    };

    void Listen(EventSubscriber& events) override;
    void OnStart() override;
    void OnMoneyChanged();
    void OnUpgrade(const DoUpgradeEventArgs& event);

    void CheckUnlock();
    void Filter();
    double Price() const;
    void ShowPrice();
    void ShowIfAffordable();
    void Celebrate(const Offer& offer, const DRUpgradeInfoMap& reached);

    Handle<SceneObject> _upgradeObj;
    Handle<HoldBtn> _upgradeBtn;
    Handle<Image> _iconImg;
    Handle<Image> upgradeLightImg;
    Handle<Text> _levelTxt;
    Handle<Text> _priceTxt;
    Handle<SceneObject> _arrowTra;
    Handle<SceneObject> _cashTra;

    std::optional<Offer> m_Offer;
    bool _isUnlock = false;
    double _lastClickTime = -1;
    TweenSlot _upgradeLightSeq;
};

}  // namespace kelvario

#pragma once

#include <optional>

#include "data/modules/data_upgrade_item.h"
#include "engine/tween/tween.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class HoldBtn;
class Image;
class ProgressAnimation;
class Text;

// One row of the upgrade list: an item, what its next level adds and costs, and how far its next star is.
class UpgradeViewItem final : public ListeningWidget {
public:
    // The picture of an item of the current map, by its resource name, at native size.
    static void SetUpgradeIconImg(const Handle<Image>& image, const std::string& elementName);

    // `info` is the row of the item's present level.
    void Init(const RowPtr<DRUpgradeInfoMap>& info, const RowPtr<DRUpgradeItem>& item);
    void SetUi(RowPtr<DRUpgradeInfoMap> info);

    int ItemId() const { return _upgradeItem->Id; }
    SceneObject& TsfUpgradeBtn() const;
    // Of the next level; the largest double without one.
    double Price() const;
    bool CanUpgrade() const;
    bool IsMax() const { return _info->Level == _maxLevel; }

    // Buys one level, if the player can afford it. ClickBtn also shows and reports it.
    bool DoUpgrade();
    void ClickBtn();

    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void SetLevel(const RowPtr<DRUpgradeInfoMap>& info);
    void ShowMax();
    void ShowNextLevel();
    void SetTxt();
    void SetBtnStates();
    void ShowNewInStudio();
    void ShowNewStage();
    void RegrowStar();

    Handle<SceneObject> maxObj;
    Handle<SceneObject> progressObj;
    Handle<SceneObject> lockedObj;
    Handle<SceneObject> tapObj;
    Handle<SceneObject> passObj;
    Handle<SceneObject> levelObj;
    Handle<ProgressAnimation> progress;
    Handle<HoldBtn> upgradeBtn;
    Handle<Image> moneyImg;
    Handle<Image> iconImg;
    Handle<Image> upgradeLightImg;
    Handle<Text> nameTxt;
    Handle<Text> levelTxt;
    Handle<Text> tapIncomeTxt;
    Handle<Text> passIncomeTxt;
    Handle<Text> priceTxt;
    Handle<SceneObject> tsfStar;
    Handle<SceneObject> tsfTick;
    Handle<SceneObject> tsfUnlockLight;

    RowPtr<DRUpgradeInfoMap> _info;
    RowPtr<DRUpgradeInfoMap> _nextInfo;
    RowPtr<DRUpgradeItem> _upgradeItem;
    int _maxLevel = 0;
    int _lastBigLevel = 0;
    std::optional<bool> m_LooksAffordable;
    TweenSlot _upgradeLightSeq;
    TweenSlot m_StarSeq;
};

}  // namespace kelvario

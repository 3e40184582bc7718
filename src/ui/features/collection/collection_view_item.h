#pragma once

#include "engine/tween/tween.h"
#include "ui/features/chest_opening/card_widget.h"

namespace kelvario {

class Button;
class CollectionLevelItem;
class ParticleEffect;

// One card of the collection, with the button that spends its spare copies on its next level.
class CollectionViewItem final : public CardWidget {
public:
    CollectionViewItem();

    void Init(int id);
    void SetUI();
    void Upgrade();

    void Bind(Fields& fields) override;

private:
    void ShowUpgradeState(const DRCollection& card, int level);
    void Describe(const DRCollection& card, int level, std::string_view bonusColor);

    Handle<Button> _btnUpgrade;
    Handle<SceneObject> _objMask;
    Handle<SceneObject> _tsfFlowLight;
    Handle<Text> _txtDes;
    Handle<ParticleEffect> _psUpgrade;
    Handle<ParticleEffect> _psAddStar;
    Handle<CollectionLevelItem> _level;
    TweenSlot _sequence;
};

}  // namespace kelvario

#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "ui/features/chest_opening/card_widget.h"

namespace kelvario {

class CanvasGroup;
class CollectionLevelItem;
class ParticleEffect;

// A card that has just been won. It shows what this copy adds: a new card, a step of the bar, or a level within reach.
class FlyCardItem final : public CardWidget {
public:
    using Callback = std::function<void()>;

    FlyCardItem();

    // The card's level and its spare copies just after this one was added.
    void Init(int id, int level, int remainCount);
    // Shows the card as it was before this copy, or as it is now.
    void SetUI(bool isPre);

    void PlayProgressAnim(Callback onComplete);
    void CompleteAllTween();
    void Dismiss(Callback onComplete);
    // Brings the dismissed card back, among the chest's other cards.
    void PlayReShowAnim(Callback onComplete = {});

    void Bind(Fields& fields) override;

private:
    void PlayQualityEffect();
    void AppendNewBadge(const Sequence& sequence);
    void AppendBarStep(const Sequence& sequence, int cost);
    void InsertLevelUpBadge(const Sequence& sequence);
    void ShowLastingBadge();

    Handle<SceneObject> imgUpgradeTip;
    Handle<CanvasGroup> _cgContent;
    Handle<ParticleEffect> _psRare;
    Handle<ParticleEffect> _psEpic;
    Handle<ParticleEffect> _psLegendary;
    Handle<ParticleEffect> _psCardUp;
    Handle<ParticleEffect> _psLevelUp;
    Handle<ParticleEffect> _psNew;
    Handle<CollectionLevelItem> _levelItem;

    int _level = 0;
    int _remainCount = 0;
    bool _bNewFlag = false;
    bool _bLevelUpFlag = false;
    TweenSlot _tweenSequence;
    TweenSlot _reshowSequence;
};

}  // namespace kelvario

/*
 * Runs the life of one won card, from its first showing to its place among the chest's other
 * cards. Init stores the level and the spare count and draws the card one copy short.
 * PlayProgressAnim then plays what the copy adds, CompleteAllTween cuts that short, Dismiss fades
 * the card out and PlayReShowAnim brings it back with the player's current figures. The first
 * animation notes in two flags which badge was earned, and the return reads them.
 */
#include "ui/features/chest_opening/fly_card_item.h"

#include <algorithm>

#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "ui/features/chest_opening/collection_level_item.h"

namespace kelvario {
namespace {

constexpr float kBarWidth = 278;
constexpr float kBarSeconds = 0.25f;
constexpr float kAdmireSeconds = 0.75f;
constexpr float kDismissSeconds = 0.25f;

constexpr float kBadgeSeed = 0.1f;
constexpr float kBadgeSwell = 1.2f;
constexpr float kBadgeSwellSeconds = 8 / 60.0f;
constexpr float kBadgeSettleSeconds = 7 / 60.0f;
constexpr float kNewBadgeAt = 25 / 60.0f;
// The moment at which the new badge is largest: it starts at 25/60 and swells for 8/60, which
// makes 33/60, or 0.55.
constexpr float kNewEffectAt = 0.55f;

constexpr float kReshowStepSeconds = 7 / 60.0f;
constexpr float kReshowSwell = 1.1f;
constexpr float kReshowHalfAlpha = 0.5f;
constexpr float kBobHeight = 8;
constexpr float kBobSeconds = 25 / 60.0f;

// The badge is shrunk at once but switched on only at atSeconds, so it has to be hidden
// beforehand, as SetUI leaves it. Swelling and settling take 15/60 of a second together.
void PopBadge(const Sequence& sequence, float atSeconds, const Handle<SceneObject>& badge) {
    badge->SetLocalScale(kBadgeSeed);
    sequence.InsertCallback(atSeconds, [badge] { badge->SetActive(true); })
        .Insert(atSeconds, Tweens::Scale(badge, kBadgeSwell, kBadgeSwellSeconds))
        .Insert(atSeconds + kBadgeSwellSeconds, Tweens::Scale(badge, 1.0f, kBadgeSettleSeconds));
}

}  // namespace

KV_REGISTER_COMPONENT(FlyCardItem);

FlyCardItem::FlyCardItem() : CardWidget(kBarWidth) {}

void FlyCardItem::Bind(Fields& fields) {
    CardWidget::Bind(fields);
    KV_FIELD(fields, imgUpgradeTip);
    KV_FIELD(fields, _cgContent);
    KV_FIELD(fields, _psRare);
    KV_FIELD(fields, _psEpic);
    KV_FIELD(fields, _psLegendary);
    KV_FIELD(fields, _psCardUp);
    KV_FIELD(fields, _psLevelUp);
    KV_FIELD(fields, _psNew);
    KV_FIELD(fields, _levelItem);
}

void FlyCardItem::Init(int id, int level, int remainCount) {
    m_Id = id;
    _level = level;
    _remainCount = remainCount;
    SetUI(true);
}

void FlyCardItem::SetUI(bool isPre) {
    imgNewTip->SetActive(false);
    imgUpgradeTip->SetActive(false);
    if (isPre) {
        _levelItem->Init(_level);
    }
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(m_Id);
    if (!card) {
        return;
    }
    ShowFace(*card);
    const int level = Player().IsCollectionMaxLevel(m_Id) ? Player().GetCollectionLevel(m_Id) : _level;
    // _remainCount includes the copy just won, so the state before it has one less: 4 becomes 3.
    // For a new card 0 becomes -1, which std::max lifts back to 0.
    const int copies = isPre ? _remainCount - 1 : Player().GetUnusedCollectionCount(m_Id);
    ShowProgress(*card, level, std::max(copies, 0));
}

void FlyCardItem::PlayProgressAnim(Callback onComplete) {
    const Sequence sequence(this);
    _levelItem->Object().SetActive(true);
    PlayQualityEffect();
    // A win that leaves no spare copy is taken as a new card. At the top level there is no next
    // cost, so neither branch runs and the card is merely held for kAdmireSeconds.
    if (_remainCount == 0) {
        AppendNewBadge(sequence);
    } else if (const std::optional<int> cost = CardLook::NextLevelCost(_level)) {
        AppendBarStep(sequence, *cost);
        if (Player().CanCollectionUpgrade(m_Id, _remainCount)) {
            InsertLevelUpBadge(sequence);
        }
    }
    _tweenSequence = sequence.AppendInterval(kAdmireSeconds).OnComplete(std::move(onComplete));
}

// A card without a data row gets the Rare effect.
void FlyCardItem::PlayQualityEffect() {
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(m_Id);
    const TypeOfCollectionQuality quality = card ? card->CardQuality() : TypeOfCollectionQuality::Rare;
    if (quality == TypeOfCollectionQuality::Legendary) {
        _psLegendary->Play();
    } else if (quality == TypeOfCollectionQuality::Epic) {
        _psEpic->Play();
    } else {
        _psRare->Play();
    }
}

void FlyCardItem::AppendNewBadge(const Sequence& sequence) {
    _bNewFlag = true;
    PopBadge(sequence, kNewBadgeAt, imgNewTip);
    sequence.InsertCallback(kNewEffectAt, [this] { _psNew->Play(); });
}

void FlyCardItem::AppendBarStep(const Sequence& sequence, int cost) {
    const auto fill = [this, cost](double copies) { FillBar(copies, cost); };
    // Both ends are capped at the cost, so the bar stops at full. With a cost of 10, 4 copies move
    // it from 3 to 4, while 12 copies hold it at 10 and only the label, which gets the uncapped
    // number, changes.
    const int from = std::min(_remainCount - 1, cost);
    const int to = std::min(_remainCount, cost);
    sequence.Append(Tweens::Value(this, from, to, kBarSeconds, fill).SetEase(Ease::InOutSine))
        .AppendCallback([this, cost] {
            ShowCopies(_remainCount, cost);
            _psCardUp->Play();
        });
}

// Relies on the bar step having been appended first: that step ends at kBarSeconds, which is when
// the badge pops.
void FlyCardItem::InsertLevelUpBadge(const Sequence& sequence) {
    _bLevelUpFlag = true;
    PopBadge(sequence, kBarSeconds, imgUpgradeTip);
    sequence.InsertCallback(kBarSeconds, [this] { _psLevelUp->Play(); });
}

// The effects are switched off before the sequence is completed, so none of them is active when
// the completion runs.
void FlyCardItem::CompleteAllTween() {
    for (const auto& effect : {_psRare, _psEpic, _psLegendary, _psCardUp, _psLevelUp, _psNew}) {
        effect->Object().SetActive(false);
    }
    _tweenSequence.Complete(true);
}

// The stars stay off from here on, as PlayReShowAnim does not switch them on again.
void FlyCardItem::Dismiss(Callback onComplete) {
    _levelItem->Object().SetActive(false);
    _tweenSequence = Tweens::Fade(_cgContent, 0, kDismissSeconds).OnComplete(std::move(onComplete));
}

// Grows the content from nothing to 1.1 at half alpha in 7/60 of a second, then settles it at full
// size and alpha by 14/60. The badge has to come after SetUI, which hides both badges.
void FlyCardItem::PlayReShowAnim(Callback onComplete) {
    SetUI(false);
    SceneObject& content = _cgContent->Object();
    content.SetLocalScale(0);
    _tweenSequence = Sequence(this)
                         .Append(Tweens::Fade(_cgContent, kReshowHalfAlpha, kReshowStepSeconds))
                         .Join(Tweens::Scale(content, kReshowSwell, kReshowStepSeconds))
                         .Append(Tweens::Fade(_cgContent, 1, kReshowStepSeconds))
                         .Join(Tweens::Scale(content, 1.0f, kReshowStepSeconds))
                         .OnComplete(std::move(onComplete));
    ShowLastingBadge();
}

// A new card keeps that badge even if it could also be upgraded, since the first branch returns.
void FlyCardItem::ShowLastingBadge() {
    if (_bNewFlag) {
        imgNewTip->SetActive(true);
        imgNewTip->SetLocalScale(1);
        return;
    }
    // A later copy from the same chest may have brought the level within reach.
    _bLevelUpFlag = _bLevelUpFlag || Player().CanCollectionUpgrade(m_Id);
    if (!_bLevelUpFlag) {
        return;
    }
    imgUpgradeTip->SetActive(true);
    imgUpgradeTip->SetLocalScale(1);
    const float restY = imgUpgradeTip->LocalPosition().y;
    // The endless loop has a slot of its own, apart from _tweenSequence, whose end is reported to
    // onComplete. One round, up and down, takes 50/60 of a second.
    _reshowSequence = Sequence(this)
                          .Append(Tweens::LocalMoveY(imgUpgradeTip, restY + kBobHeight, kBobSeconds))
                          .Append(Tweens::LocalMoveY(imgUpgradeTip, restY, kBobSeconds))
                          .SetLoops(Tween::kForever);
}

}  // namespace kelvario

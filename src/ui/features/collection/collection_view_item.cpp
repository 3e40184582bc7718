/*
 * Draws one card of the collection and plays its upgrade. Init stores the id and hands over to
 * SetUI, which brings the widget to its resting state from the player's data. Upgrade changes that
 * data first, then shows the new level in steps along one tween sequence, and ends in SetUI again.
 * ShowUpgradeState and Describe serve both paths, so they take the level from their caller.
 */
#include "ui/features/collection/collection_view_item.h"

#include <fmt/core.h>

#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/chest_opening/collection_level_item.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

constexpr float kBarWidth = 253;
constexpr std::string_view kBonusColor = "#34DF61";
constexpr std::string_view kRaisedBonusColor = "#54F25D";

constexpr Vec2 kFlowLightStart{-233, 150};
constexpr Vec2 kFlowLightEnd{242, -125};
// The sweep lasts about 0.83 s and the new star comes at about 0.67 s, so it lights while the
// light is still crossing the card.
constexpr float kFlowLightSeconds = 50 / 60.0f;
constexpr float kNewStarAt = 40 / 60.0f;

}  // namespace

KV_REGISTER_COMPONENT(CollectionViewItem);

CollectionViewItem::CollectionViewItem() : CardWidget(kBarWidth) {}

void CollectionViewItem::Bind(Fields& fields) {
    CardWidget::Bind(fields);
    KV_FIELD(fields, _btnUpgrade);
    KV_FIELD(fields, _objMask);
    KV_FIELD(fields, _tsfFlowLight);
    KV_FIELD(fields, _txtDes);
    KV_FIELD(fields, _psUpgrade);
    KV_FIELD(fields, _psAddStar);
    KV_FIELD(fields, _level);
}

void CollectionViewItem::Init(int id) {
    m_Id = id;
    // Dropping the old connection first lets Init run again, for the same or another id, and still
    // leaves one handler per tap.
    _btnUpgrade->onClick.Disconnect(this);
    _btnUpgrade->onClick.Connect(this, &CollectionViewItem::Upgrade);
    SetUI();
}

void CollectionViewItem::SetUI() {
    // The effects are reset before the lookup, so that an id without a row also leaves them off.
    _psUpgrade->Stop();
    _psAddStar->Stop();
    _tsfFlowLight->SetActive(false);
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(m_Id);
    if (!card) {
        return;
    }
    const int level = Player().GetCollectionLevel(m_Id);
    ShowFace(*card);
    ShowUpgradeState(*card, level);
    // The mark of a new card yields to the upgrade button: a new card that can be raised at once
    // does not show it.
    imgNewTip->SetActive(Player().IsNewCollection(m_Id) && !Player().CanCollectionUpgrade(m_Id));
    Describe(*card, level, kBonusColor);
    _level->Init(level);

    // Level 0 stands for a card not owned. This comes after ShowFace so that the grey background
    // has the last word.
    _objMask->SetActive(level == 0);
    if (level == 0) {
        SpriteLoader::SetSprite(imgQualityBg, CardLook::kFolder, "Card_Bg_Legendary");
        UIExtension::SetUIGray(imgQualityBg->Object());
    }
}

void CollectionViewItem::ShowUpgradeState(const DRCollection& card, int level) {
    _btnUpgrade->Object().SetActive(Player().CanCollectionUpgrade(m_Id));
    ShowProgress(card, level, Player().GetUnusedCollectionCount(m_Id));
}

void CollectionViewItem::Describe(const DRCollection& card, int level, std::string_view bonusColor) {
    // The tags are left open, so material and colour reach to the end of the text. Anything
    // appended after the bonus would take them on too.
    _txtDes->SetText(fmt::format("{} <material=Regular SDF 5 45 12(green)><color={}>{}", card.Des, bonusColor,
                                 CardLook::BonusText(card, level)));
}

void CollectionViewItem::Upgrade() {
    BehaviorTrackerUtil::TrackClickCollectionPageEvent("upgrade");
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(m_Id);
    // This call both tests and carries out the upgrade, so the level read below is already the new
    // one.
    if (!card || !Player().TryUpgradeCollection(m_Id)) {
        return;
    }
    // The former run must end before the new effects start: its OnComplete calls SetUI, which
    // would stop the particles and hide the light of this run.
    _sequence.Kill(true);

    const int level = Player().GetCollectionLevel(m_Id);
    ShowUpgradeState(*card, level);
    Describe(*card, level, kRaisedBonusColor);
    _psUpgrade->Play();
    SoundExtension::PlaySound(EnumSound::MapItemUpgrade);
    _tsfFlowLight->SetActive(true);
    _tsfFlowLight->SetLocalPosition(kFlowLightStart);

    // Until this runs the stars still show the old level, while the text already gives the new
    // bonus in the raised colour.
    const auto lightNewStar = [this, card, level] {
        _level->Init(level, _psAddStar.Get());
        Describe(*card, level, kBonusColor);
    };
    _sequence = Sequence(this)
                    .Append(Tweens::LocalMove(_tsfFlowLight, kFlowLightEnd, kFlowLightSeconds).SetEase(Ease::Linear))
                    .InsertCallback(kNewStarAt, lightNewStar)
                    .OnComplete([this] { SetUI(); });
}

}  // namespace kelvario

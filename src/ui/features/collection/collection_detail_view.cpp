/*
 * Fills a form with the picture, text, bonus and upgrade progress of a single card. OnOpen turns
 * the id it is given into a data row and closes the form if there is none. Otherwise it reads the
 * player's level and spare copies and passes them to ShowCard and ShowProgress.
 */
#include "ui/features/collection/collection_detail_view.h"

#include <fmt/core.h>

#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "ui/features/chest_opening/card_widget.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr Vec2 kBarSize{459, 45};

// Rare leaves the switch and shares the final return with any value not listed, so there is a
// colour in every case.
std::string_view NameColor(TypeOfCollectionQuality quality) {
    switch (quality) {
        case TypeOfCollectionQuality::Legendary:
            return "#833918";
        case TypeOfCollectionQuality::Epic:
            return "#4C146E";
        case TypeOfCollectionQuality::Rare:
            break;
    }
    return "#104C95";
}

// The sprite's name is the stem with the suffix formatted onto it, so a number or a word will do:
// id 12 gives "Collection_Icon_12".
template <class Suffix>
void SetPicture(const Handle<Image>& image, std::string_view stem, const Suffix& suffix) {
    SpriteLoader::SetSprite(image, CardLook::kFolder, fmt::format("{}{}", stem, suffix));
}

}  // namespace

KV_REGISTER_COMPONENT(CollectionDetailView);

void CollectionDetailView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, btnClose);
    KV_FIELD(fields, objProgress);
    KV_FIELD(fields, objMax);
    KV_FIELD(fields, imgQualityBg);
    KV_FIELD(fields, imgCollectionIcon);
    KV_FIELD(fields, imgProgressBar);
    KV_FIELD(fields, imgBuffIcon);
    KV_FIELD(fields, imgProgressBg);
    KV_FIELD(fields, txtCollectionName);
    KV_FIELD(fields, txtLevel);
    KV_FIELD(fields, txtProgress);
    KV_FIELD(fields, txtDes);
    KV_FIELD(fields, txtBuff);
}

void CollectionDetailView::OnStart() {
    btnClose->onClick.Connect(this, [this] { Close(); });
}

void CollectionDetailView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    const int* id = std::any_cast<int>(&userData);
    // Data of another type becomes id 0 and goes through the same lookup as a real id, so a failed
    // lookup is handled in one place.
    m_Id = id ? *id : 0;
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(m_Id);
    if (!card) {
        Log::Error("There is no card {} to show.", m_Id);
        Close();
        return;
    }
    int copies = 0;
    // Returns the level and writes the spare copies into its second argument.
    const int level = Player().GetCollectionLevel(m_Id, copies);
    ShowCard(*card, level);
    ShowProgress(*card, level, copies);
}

void CollectionDetailView::ShowCard(const DRCollection& card, int level) {
    SetPicture(imgQualityBg, "Collections_Info_Bg_", ToString(card.CardQuality()));
    SetPicture(imgCollectionIcon, "Collection_Icon_", card.Id);
    SetPicture(imgBuffIcon, "Collection_Attribute_", card.AttrIndex);
    txtCollectionName->SetText(fmt::format("<{}>{}", NameColor(card.CardQuality()), card.CollectionName));
    txtDes->SetText(CardLook::Description(card, level));

    const double bonus = CardLook::Bonus(card, level);
    // BonusText gives the size with its unit, so the sign is added here; a bonus of zero gets
    // none.
    const std::string_view sign = bonus > 0 ? "+" : (bonus < 0 ? "-" : "");
    txtBuff->SetText(fmt::format("{}{}", sign, CardLook::BonusText(card, level)));
}

// The bar and the top-level object exclude each other. Without a next cost there is nothing to
// measure against, so the bar's parts are left as they were while hidden.
void CollectionDetailView::ShowProgress(const DRCollection& card, int level, int copies) {
    const std::optional<int> cost = CardLook::NextLevelCost(level);
    objProgress->SetActive(cost.has_value());
    objMax->SetActive(!cost);
    if (!cost) {
        return;
    }
    txtLevel->SetText(fmt::format("<size=46>Lv.</size>{}", level));
    txtProgress->SetText(fmt::format("{}/{}", copies, *cost));
    // A cost of zero counts as full, which avoids dividing by it. With 5 copies of 20 the share is
    // 0.25 and the bar is 114.75 wide.
    const float share = *cost > 0 ? static_cast<float>(copies) / static_cast<float>(*cost) : 1;
    imgProgressBar->SetSize({share * kBarSize.x, kBarSize.y});
    SetPicture(imgProgressBg, "Collections_Info_Progress_", ToString(card.CardQuality()));
}

}  // namespace kelvario

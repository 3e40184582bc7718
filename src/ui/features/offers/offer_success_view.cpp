/*
 * Shows the bought good and its glow with sprites chosen at each opening, while the subclasses
 * supply the names through Pictures(). The same Look serves twice: Bind() takes the field names
 * from it, OnOpen() the folder and the sprite names.
 */
#include "ui/features/offers/offer_success_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {

KV_REGISTER_COMPONENT(GoldenGunSuccessView);
KV_REGISTER_COMPONENT(AlpacaSuccessView);

void OfferSuccessView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnContinue);
    // Asked for here and not in a constructor, where the subclass's override could not be reached
    // yet.
    const Look look = Pictures();
    fields(look.pictureField, m_Picture);
    fields(look.lightField, m_Light);
}

void OfferSuccessView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnContinue->onClick.Connect(this, [this] { Close(); });
}

void OfferSuccessView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    const Look look = Pictures();
    // An alpaca on map 10002 loads "Alpaca_10002" and "Alpaca_Light_10002"; in the career both
    // names end in "Normal".
    const std::string world = Player().IsInEvent() ? std::to_string(Player().CurrentMapId()) : "Normal";
    SpriteLoader::SetSprite(m_Picture, look.folder, fmt::format("{}_{}", look.name, world));
    SpriteLoader::SetSprite(m_Light, look.folder, fmt::format("{}_Light_{}", look.name, world));
}

OfferSuccessView::Look GoldenGunSuccessView::Pictures() const {
    return {Constant::Atlas::GoldenGun, "GoldGun", "_imgGoldGun", "_imgGoldGunLight"};
}

OfferSuccessView::Look AlpacaSuccessView::Pictures() const {
    return {Constant::Atlas::Alpaca, "Alpaca", "_imgAlpaca", "_imgAlpacaLight"};
}

}  // namespace kelvario

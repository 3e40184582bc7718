/*
 * Plays the burst for a gain of money: coins that scatter from a start point and then fly to a
 * counter, and an amount that swells, rises and fades. Each PlayAnimation takes its own type of
 * payload out of the user data. Both coins go through Fly, which runs one sequence and completes
 * with the result its caller chose.
 */
#include "game/effects/coin_animations.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "game/screen_links.h"

namespace kelvario {
namespace {

constexpr float kCashStartScale = 1.5F;
constexpr float kBullionStartScale = 1.3F;
constexpr float kScatterSeconds = 1.0F / 3;
constexpr float kFlightSeconds = 0.3F;
constexpr float kAmountRise = 350;

}  // namespace

KV_REGISTER_COMPONENT(GetCashAnimation);
KV_REGISTER_COMPONENT(GetBullionAnimation);
KV_REGISTER_COMPONENT(GetMoneyTxtAnimation);

void CoinAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, _transform);
}

// The stages run end to end, and only the change of scale shares its time with the last move. With
// a delay of 0.1 and a pause of 0.2 the coin lands after 0.1 + 0.333 + 0.2 + 0.3 = 0.933 seconds.
void CoinAnimation::Fly(const CoinPath& path, float startScale, Vec2 target, std::any result) {
    _transform->SetWorldPosition(path.start);
    _transform->SetLocalScale(startScale);
    CompleteAfter(Sequence(this)
                      .AppendInterval(path.delay)
                      .Append(Smooth(Tweens::Move(_transform, path.scatter, kScatterSeconds)))
                      .AppendInterval(path.pause)
                      .Append(Smooth(Tweens::Move(_transform, target, kFlightSeconds)))
                      .Join(Smooth(Tweens::Scale(_transform, 1, kFlightSeconds))),
                  std::move(result));
}

void GetCashAnimation::PlayAnimation(const std::any& userData) {
    if (const auto* coin = PayloadOf<CashCoinInfo>(userData)) {
        Fly(coin->path, kCashStartScale, coin->target, coin->isFirst);
    }
}

void GetBullionAnimation::PlayAnimation(const std::any& userData) {
    if (const auto* coin = PayloadOf<BullionCoinInfo>(userData)) {
        // The shop has a counter of its own. Its place is read when the coin starts, so a counter
        // that moves later is not followed.
        const auto& counter = coin->arrival.isInShop ? Screens().BullionInShopTra : Screens().BullionTra;
        Fly(coin->path, kBullionStartScale, WorldPositionOf(counter), coin->arrival);
    }
}

void GetMoneyTxtAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, text);
    KV_FIELD(fields, _transform);
}

void GetMoneyTxtAnimation::PlayAnimation(const std::any& userData) {
    const auto* amount = PayloadOf<MoneyTextInfo>(userData);
    if (!amount) {
        return;
    }
    // These two give the swelling below a head start.
    _transform->SetLocalScale(0.1F);
    Tweens::Scale(_transform, 1.2F, 0.1666F).SetOwner(this);
    Tweens::Scale(_transform, 1, 0.1333F).SetOwner(this);

    _transform->SetWorldPosition(amount->position);
    text->SetText("+" + amount->text);
    text->SetAlpha(1);
    // The rise starts at 0.333 + 0.25 + 0.333 = 0.916 and ends at 1.832. The fade, put in at 1.582
    // for 0.25 seconds, ends with it, so a change to the length of a step means moving that start
    // too.
    CompleteAfter(Sequence(this)
                      .Append(Tweens::Scale(_transform, 1.2F, 0.333F))
                      .Append(Tweens::Scale(_transform, 1, 0.25F))
                      .AppendInterval(0.333F)
                      .Append(Tweens::LocalMoveY(_transform, kAmountRise, 0.916F).SetRelative())
                      .Insert(1.582F, Tweens::Fade(text, 0, 0.25F)));
}

}  // namespace kelvario

/*
 * Plays the flights that take stars, event rewards, carried objects and tool icons to where they
 * are kept, and timed particle effects. A flight takes its payload out of the user data, sets up
 * its object and builds one sequence, whose inserted start times must agree with the lengths of
 * the steps around them. Two effects change parents: a star may become its target's child, which
 * Clean undoes, and a carried reward becomes the effect's child, which Clean destroys.
 */
#include "game/effects/flight_animations.h"

#include <utility>

#include "data/data_enums.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "framework/base/framework_error.h"
#include "game/screen_links.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

// How far a reward dips, in world units, before it sets off.
constexpr float kDip = 0.5F;

constexpr float kStarSwell = 1.6F;
constexpr Vec2 kGlintStart{-43, -18};
constexpr Vec2 kGlintEnd{33, -35};
constexpr float kArrivedDistance = 0.01F;
constexpr float kChaseSpeed = 1000;

// The seconds of a star's flight when it dips first.
struct StarTiming {
    float dip;
    float rise;
    float across;
    float shrinkAt;
};
// Rise, crossing and shrink end together. To the map button the dip ends at 0.35 + 0.25 = 0.6 and
// the rise at 0.6 + 5/12 = 1.017, as do 0.35 + 2/3 and 5/6 + 11/60. To the event bar all three end
// at 0.85.
constexpr StarTiming kToMapButton{.dip = 0.25F, .rise = 5.0F / 12, .across = 2.0F / 3, .shrinkAt = 5.0F / 6};
constexpr StarTiming kToEventBar{.dip = 0.2F, .rise = 0.3F, .across = 0.5F, .shrinkAt = 2.0F / 3};
constexpr float kStarSetsOffAt = 0.35F;

constexpr Vec2 kRewardSwoop{-1.17F, -0.76F};
constexpr float kToolHopLength = 1 / 1.5F;
constexpr float kToolHopHeight = 0.28F;

// Holds only while the card values stand side by side in the enum, with the rare first and the
// legendary last.
bool IsCard(int rewardId) {
    const auto item = static_cast<EnumRewardItem>(rewardId);
    return item >= EnumRewardItem::RareCard && item <= EnumRewardItem::LegendaryCard;
}

}  // namespace

KV_REGISTER_COMPONENT(GetStarAnimation);
KV_REGISTER_COMPONENT(EventRewardFlyAnimation);
KV_REGISTER_COMPONENT(CommonRewardFlyAnimation);
KV_REGISTER_COMPONENT(BTAFlyAnimation);
KV_REGISTER_COMPONENT(ParticleAnimation);

void GetStarAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, flowLight);
}

void GetStarAnimation::PlayAnimation(const std::any& userData) {
    // A payload of a wrong type throws, while an empty one goes on to PayloadOrComplete, which
    // logs it and ends the effect.
    if (userData.has_value() && userData.type() != typeid(GetStarAnimInfo)) {
        throw FrameworkError("A star needs a GetStarAnimInfo.");
    }
    const auto* info = PayloadOrComplete<GetStarAnimInfo>(userData);
    if (!info) {
        return;
    }
    SceneObject& star = Object();
    const Vec2 end = WorldPositionOf(info->Target);
    const bool isForEvent = info->UserData.type() == typeid(EventAnimModel);
    const StarTiming& timing = isForEvent ? kToEventBar : kToMapButton;
    star.SetWorldPosition(info->StartPos);
    flowLight->SetLocalPosition(kGlintStart);

    const Sequence flight(this);
    flight.Append(Smooth(Tweens::Scale(star, kStarSwell, 2.0F / 15)))
        .Append(Smooth(Tweens::Scale(star, 1, 2.0F / 15)))
        .Append(Smooth(Tweens::Scale(star, kStarSwell, 1.0F / 6)));
    // A float as user data is a sideways swing: the star reaches end.x + swing at 13/30 + 1/3 =
    // 23/30 of a second, then curves back to end.x while the vertical move goes on, and both end
    // at 1.1.
    if (const auto* swing = std::any_cast<float>(&info->UserData)) {
        flight.Append(Tweens::MoveY(star, end.y, 2.0F / 3).SetEase(Ease::InSine))
            .Join(Tweens::MoveX(star, end.x + *swing, 1.0F / 3).SetEase(Ease::OutSine))
            .Insert(23.0F / 30, Tweens::MoveX(star, end.x, 1.0F / 3).SetEase(Ease::InSine));
    } else {
        // The dip starts before the third step of the swelling is over, at 0.35 against 0.433. The
        // appended rise waits for the dip, the later of the two to end.
        flight.Insert(kStarSetsOffAt, Smooth(Tweens::MoveY(star, info->StartPos.y - kDip, timing.dip)))
            .Append(Tweens::MoveY(star, end.y, timing.rise).SetEase(Ease::InSine))
            .Insert(kStarSetsOffAt, Smooth(Tweens::MoveX(star, end.x, timing.across)));
    }
    flight.Insert(timing.shrinkAt, Smooth(Tweens::Scale(star, 1, 11.0F / 60)))
        .Insert(0, Smooth(Tweens::LocalMove(flowLight, kGlintEnd, 0.5F)));
    // Only an EventAnimModel is passed on; a swing is of use to the flight alone.
    const std::any data = isForEvent ? info->UserData : std::any();
    flight.OnComplete([this, target = info->Target, data] { AutoChase(target, data); });
}

// The target may have moved during the flight. As its child, the star cannot miss it again.
void GetStarAnimation::AutoChase(const Handle<SceneObject>& target, const std::any& data) {
    if (!target || (target->WorldPosition() - Object().WorldPosition()).Length() <= kArrivedDistance) {
        OnComplete(data);
        return;
    }
    // Remembered before the star changes parents, so that Clean can put it back.
    m_TsfParent = Object().Parent();
    Object().SetParent(target.Get(), true);
    // Measured after the change of parent, so the distance is in the target's own units: 50 of
    // them take 0.05 seconds.
    const float seconds = Object().LocalPosition().Length() / kChaseSpeed;
    CompleteAfter(Sequence(this).Append(Tweens::LocalMove(Object(), {}, seconds).SetEase(Ease::Linear)), data);
}

void GetStarAnimation::Clean() {
    // The exchange empties the handle, so a later run without a chase finds nothing to put back.
    if (const auto parent = std::exchange(m_TsfParent, nullptr)) {
        Object().SetParent(parent.Get());
    }
    EffectAnimation::Clean();
}

void EventRewardFlyAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, _imgReward);
    KV_FIELD(fields, _curve);
}

void EventRewardFlyAnimation::PlayAnimation(const std::any& userData) {
    const auto* info = PayloadOrComplete<DefaultAnimInfo>(userData);
    if (!info) {
        return;
    }
    const auto* sprite = std::any_cast<std::shared_ptr<const Sprite>>(&info->UserData);
    _imgReward->SetSprite(sprite ? *sprite : nullptr);
    Object().SetWorldPosition(info->StartPos);
    const std::vector<Vec2> swoop{info->StartPos + kRewardSwoop, info->EndPos};
    // The swoop and the shrink share the last 7/15 of a second, and the whole takes 2/15 + 0.2 +
    // 7/15 = 0.8.
    CompleteAfter(Sequence(this)
                      .Append(Smooth(Tweens::Scale(Object(), 1.3F, 2.0F / 15)))
                      .AppendInterval(0.2F)
                      .Append(Smooth(Tweens::Scale(Object(), 1, 7.0F / 15)))
                      .Join(Tweens::Path(Object(), swoop, 7.0F / 15).SetEase(_curve)));
}

void CommonRewardFlyAnimation::PlayAnimation(const std::any& userData) {
    const auto* model = PayloadOrComplete<CommonRewardFlyModel>(userData);
    if (!model || !model->tsf) {
        OnComplete();
        return;
    }
    _tsfCache = model->tsf;
    _tsfCache->SetParent(&Object(), true);
    const Sequence flight(this);
    if (IsCard(model->rewardId)) {
        flight.Append(Tweens::Move(_tsfCache, model->endPos, 0.5F).SetEase(Ease::InBack));
    } else {
        flight.Append(Smooth(Tweens::MoveY(_tsfCache, -kDip, 1.0F / 6).SetRelative()))
            .Append(Tweens::MoveY(_tsfCache, model->endPos.y, 0.3F).SetEase(Ease::InSine))
            .Join(Tweens::MoveX(_tsfCache, model->endPos.x, 0.3F).SetEase(Ease::InSine));
    }
    CompleteAfter(flight);
}

void CommonRewardFlyAnimation::Clean() {
    EffectAnimation::Clean();
    // PlayAnimation took the caller's object over, so it is destroyed here, after the base has
    // cleaned up.
    if (_tsfCache) {
        _tsfCache->Destroy();
    }
}

void BTAFlyAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, _imgIcon);
}

void BTAFlyAnimation::PlayAnimation(const std::any& userData) {
    const auto* model = PayloadOf<BTAFlyModel>(userData);
    if (!model) {
        return;
    }
    const Vec2 end = model->endPos;
    _imgIcon->SetSprite(model->sprite);
    // Needs the sprite set first, as the size comes from it.
    _imgIcon->SetNativeSize();
    Object().SetLocalScale(0.1F);
    // It hops in from the side of the screen's middle.
    Object().SetWorldPosition({end.x >= 0 ? end.x - kToolHopLength : end.x + kToolHopLength, end.y});
    // The sideways hop runs from 7/15 to 2/3 of a second. The climb takes its first 0.1 seconds,
    // up to 17/30, and the drop starts just there and lands with it.
    CompleteAfter(Sequence(this)
                      .Append(Smooth(Tweens::Scale(Object(), 1.2F, 1.0F / 6)))
                      .Append(Smooth(Tweens::Scale(Object(), 1, 1.0F / 6)))
                      .AppendInterval(2.0F / 15)
                      .Append(Smooth(Tweens::MoveX(Object(), end.x, 0.2F)))
                      .Join(Smooth(Tweens::MoveY(Object(), end.y + kToolHopHeight, 0.1F)))
                      .Insert(17.0F / 30, Smooth(Tweens::MoveY(Object(), end.y, 0.1F))),
                  SerialId());
}

void ParticleAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    fields.Optional("m_ParticleSystem", m_ParticleSystem);
    KV_FIELD(fields, existTime);
    KV_FIELD(fields, useRealTime);
}

void ParticleAnimation::PlayAnimation(const std::any&) {
    ParticleEffect* particles = m_ParticleSystem ? m_ParticleSystem.Get() : Object().GetComponent<ParticleEffect>();
    if (!particles) {
        Log::Error("ParticleSystem not found.");
        OnComplete();
        return;
    }
    particles->Play();
    // The effect lasts existTime, however long the particles themselves take.
    Timer::DelayAction(
        existTime, [this] { OnComplete(); }, {}, useRealTime, ThisPlay());
}

}  // namespace kelvario

/*
 * Turns a press on the main screen into hold counts, a gun that follows the finger and a stream of
 * cash. OnPointerDown sets m_OnTouching, and the drag, release and update methods do nothing
 * without it. TapEffect picks the effect, DressGun shapes the gun to match and records the choice
 * in m_DressedFor, and Update compares the two to notice a change during a press. The press
 * handlers don't start or stop the stream: Play and Stop do, and m_PlayingEffect tells whether it
 * runs.
 */
#include "ui/main/tap_handler.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/main/main_view.h"
#include "ui/main/world_art.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr float kSecondsToCountAsHold = 1;
// Taking fixed steps off a float leaves a rounding error, so after a full second the rest may be a
// hair above zero. Without this margin the hold would then count one step late.
constexpr float kStepTolerance = 0.0001f;
constexpr int kLongHoldSeconds = 5;
constexpr int kGoldenGunOfferSeconds = 20;

constexpr float kGoldenEmissionRate = 100;
constexpr float kGoldenShapeAngle = 24;
constexpr int kEventMapBase = 10000;

// These three are for a gun that aims left, and are mirrored otherwise.
constexpr float kAimDegrees = 45;
constexpr Vec2 kGunOffset{73, -82};
constexpr Vec2 kMuzzleOffset{-53, 200};

bool OwnsGoldenGun() {
    return GameComponentCenter::Setting->GetBool(Constant::UserGameData::UserGoldenGun(), false);
}

// Takes a flat list of x and y in turn, so 4 numbers make 2 points. An empty or odd list is
// refused, as PointForMap needs at least one point to clamp to.
std::vector<Vec2> ReadPoints(Fields& fields, std::string_view name) {
    std::vector<float> numbers;
    fields(name, numbers);
    if (numbers.empty() || numbers.size() % 2 != 0) {
        fields.Element().FailOn(name);
    }
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
    return points;
}

// With 3 points, map 3 clamps to index 0, map 10001 takes index 1 and map 10007 clamps to the
// last, index 2.
Vec2 PointForMap(const std::vector<Vec2>& points) {
    return points[std::clamp(Player().CurrentMapId() - kEventMapBase, 0, static_cast<int>(points.size()) - 1)];
}

}  // namespace

KV_REGISTER_COMPONENT(TapHandler);

void TapHandler::Bind(Fields& fields) {
    KV_FIELD(fields, normalEffect);
    KV_FIELD(fields, normalDoubleEffect);
    KV_FIELD(fields, specialEffect);
    KV_FIELD(fields, gunImg);
    KV_FIELD(fields, _imgGoldenGunTxt);
    KV_FIELD(fields, _imgGoldenGun);
    KV_FIELD(fields, _imgGoldenGunMask);
    KV_FIELD(fields, gunObj);
    KV_FIELD(fields, _tsfGoldenGun);
    KV_FIELD(fields, tapEffectTra);
    KV_FIELD(fields, contentTra);
    KV_FIELD(fields, specialTra);
    _maskPos = ReadPoints(fields, "_maskPos");
    _effectPos = ReadPoints(fields, "_effectPos");
}

void TapHandler::Init(MainView& mainView) {
    _mainView = mainView;
    gunObj->SetActive(false);
    Screens().CheckGoldGunPopup.Bind(this, [this] { return CheckGoldGunPopup(); });
}

void TapHandler::OnPointerDown(const PointerEvent& event) {
    // A press refused here leaves m_OnTouching false, so its drag and release are ignored too.
    if (!UIExtension::IsInMainView()) {
        return;
    }
    _oneTimeLogTouchEvent = true;
    _isOneHold = true;
    _touchEventCheckRemainTime = kSecondsToCountAsHold;
    m_OnTouching = true;
    _mainView->RefreshIdleMoney(false);
    _mainView->PlayBatteryAnimOnTap(true);
    _pointDownTime = TimeUtils::GetCurrentUTSeconds();
    GameComponentCenter::Event->Fire(this, TapScreenEventArgs::Create());
    MoveTo(event.position);
    Player().RefreshMoneyImmediately();
}

void TapHandler::OnDrag(const PointerEvent& event) {
    if (m_OnTouching) {
        MoveTo(event.position);
    }
}

void TapHandler::OnPointerUp(const PointerEvent&) {
    if (!std::exchange(m_OnTouching, false)) {
        return;
    }
    _mainView->RefreshIdleMoney(false);
    _mainView->PlayBatteryAnimOnTap(false);
    _pointDownTime = 0;
    gunObj->SetActive(false);
}

// A booster may start or end, or the golden gun be bought, in the middle of a press.
void TapHandler::Update() {
    if (!m_OnTouching || m_DressedFor == &TapEffect()) {
        return;
    }
    DressGun();
    // Only a stream that already runs is switched; Play stops the old effect itself.
    if (m_PlayingEffect) {
        Play();
    }
}

void TapHandler::FixedUpdate() {
    if (!m_OnTouching) {
        return;
    }
    _touchEventCheckRemainTime -= Time::kFixedDelta;
    // The flag keeps a hold from being counted twice, as the remainder goes on falling below zero.
    if (_isOneHold && _touchEventCheckRemainTime <= kStepTolerance) {
        _isOneHold = false;
        Player().AddHoldCount();
    }
    // Strictly more than 5 whole seconds: a press begun at 100 is logged at 106.
    if (_oneTimeLogTouchEvent && HoldTime() > kLongHoldSeconds) {
        _oneTimeLogTouchEvent = false;
        BehaviorTrackerUtil::TrackTapHoldEvent();
    }
    CheckGoldGunPopup();
}

void TapHandler::Play() {
    ParticleEffect& effect = TapEffect();
    if (m_PlayingEffect && m_PlayingEffect != &effect) {
        m_PlayingEffect->Stop();
    }
    if (specialEffect == &effect) {
        effect.SetEmissionRate(kGoldenEmissionRate);
        effect.SetShapeAngle(kGoldenShapeAngle);
    }
    effect.Play();
    m_PlayingEffect = effect;
    PlaySounds();
}

void TapHandler::Stop() {
    // Clearing the handle also keeps Update from restarting the stream when the effect changes.
    if (const Handle<ParticleEffect> effect = std::exchange(m_PlayingEffect, nullptr)) {
        effect->Stop();
    }
    SoundExtension::StopSound(std::exchange(_soundActionId, std::nullopt));
}

void TapHandler::PlaySounds() {
    // The old loop has to end before its id is overwritten, or this class could no longer stop it.
    SoundExtension::StopSound(_soundActionId);
    _soundActionId = SoundExtension::PlaySound(EnumSound::TapMoneyLoop);
}

bool TapHandler::CheckGoldGunPopup() const {
    if (HoldTime() < kGoldenGunOfferSeconds ||
        GameComponentCenter::Setting->GetBool(Constant::UserGameData::UserGoldenGunPopup(), false)) {
        return false;
    }
    // A player without stars gets the offer only from map 2 on and outside the event; one star
    // lifts both limits.
    if (Player().GetCurrentStarCount() == 0 && (Player().CurrentMapId() <= 1 || Player().IsInEvent())) {
        return false;
    }
    UIExtension::OpenUIForm(EnumUIForm::GoldenGunPurchaseView);
    return true;
}

// The golden gun wins over a running booster. Callers compare the result by address, so it must be
// one of the three bound effects, not a copy.
ParticleEffect& TapHandler::TapEffect() const {
    if (OwnsGoldenGun()) {
        return *specialEffect;
    }
    const bool isDoubled = GameComponentCenter::AdBooster->IsOngoing(EnumAdBooster::DoubleTapIncome);
    return isDoubled ? *normalDoubleEffect : *normalEffect;
}

std::int64_t TapHandler::HoldTime() const {
    // Both times are whole seconds, so the result can be nearly a second too long: from 100.9 to
    // 101.0 counts as 1.
    return TimeUtils::GetCurrentUTSeconds() - _pointDownTime;
}

void TapHandler::MoveTo(Vec2 canvasPoint) {
    tapEffectTra->SetCanvasPosition(canvasPoint);
    _directionLeft = canvasPoint.x > 0;
    DressGun();
}

void TapHandler::DressGun() {
    m_DressedFor = TapEffect();
    const bool isGolden = m_DressedFor == specialEffect;
    const float facing = _directionLeft ? 1 : -1;
    const Vec2 mirror{facing, 1};

    gunObj->SetActive(m_DressedFor != normalEffect);
    _tsfGoldenGun->SetActive(isGolden);
    gunImg->Object().SetActive(!isGolden);
    if (isGolden) {
        DressGoldenGun(facing);
    } else {
        SpriteLoader::SetSprite(gunImg, Constant::Atlas::MainView,
                                _directionLeft ? "MainView_Gun_L" : "MainView_Gun_R");
    }

    normalDoubleEffect->Object().SetLocalRotation(kAimDegrees * facing);
    SceneObject& particleTra = isGolden ? *specialTra : normalDoubleEffect->Object();
    const Vec2 place = particleTra.LocalPosition();
    particleTra.SetLocalScale(mirror);
    // The absolute value makes this repeatable: with facing -1, both 30 and -30 become -30. A
    // plain product would flip the side at each call during a drag.
    particleTra.SetLocalPosition({std::abs(place.x) * facing, place.y});
    gunObj->SetLocalPosition(kGunOffset * mirror);
    contentTra->SetLocalPosition(kMuzzleOffset * mirror);
}

void TapHandler::DressGoldenGun(float facing) {
    const std::string key = WorldArt::Key();
    // The letter is the side of the finger, opposite to the aim: aiming left in the normal world
    // gives "MainView_GoldenGunText_R_Normal".
    const std::string caption = fmt::format("MainView_GoldenGunText_{}_{}", _directionLeft ? "R" : "L", key);
    SpriteLoader::SetSprite(_imgGoldenGunTxt, Constant::Atlas::MainView, caption, true);
    SpriteLoader::SetSprite(_imgGoldenGun, Constant::Atlas::MainView, "MainView_GoldenGun_" + key, true);
    SpriteLoader::SetSprite(_imgGoldenGunMask, Constant::Atlas::MainView, "GoldenGunMask_" + key, true);
    _imgGoldenGunMask->Object().SetLocalPosition(PointForMap(_maskPos));
    specialEffect->Object().SetLocalPosition(PointForMap(_effectPos));
    _tsfGoldenGun->SetLocalScale({facing, 1});
    // Mirrored twice, the caption reads the right way round.
    _imgGoldenGunTxt->Object().SetLocalScale({facing, 1});
}

}  // namespace kelvario

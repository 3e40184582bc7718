/*
 * Runs one tool's row: icon, time left, and a description box that slides out and back. Init has
 * to come first, as it sets the id and tool data that the other methods read. Ticks write the time
 * except while a count-up owns the text. Buying on top of ad energy spans several calls:
 * PlayAddTimeAnimation raises a flag, OnFormClosed launches a flying icon once the main view is
 * back, and OnFlyEnded knows it by its serial number, swaps the icon and shows the minutes gained.
 */
#include "ui/features/boosters/booster_ongoing_item.h"

#include <fmt/core.h>

#include <cmath>

#include "data/collection_util.h"
#include "data/constant.h"
#include "data/modules/data_tools.h"
#include "engine/core/numbers.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/setting/setting_component.h"
#include "framework/ui/ui_events.h"
#include "game/effects/animation_extension.h"
#include "game/effects/flight_animations.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr int kEnergyDrink = static_cast<int>(EnumTools::EnergyDrink);
constexpr int kSecondsPerMinute = 60;

// The body slides in from the right, overshoots a little and settles.
constexpr float kSlideFromX = 240;
constexpr float kOvershootX = -7;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1666f;

// The description box: its height, and the room for the icon beside the text.
constexpr float kDesHeight = 87;
constexpr float kDesTextHeight = 50;
constexpr float kEnergyWidthTerm = 140;
constexpr float kToolWidthTerm = 215;
// Where the box rests when it is out; it slides at one speed, whatever its width.
constexpr float kDesShownX = 300;
constexpr float kSlideUnits = 350;
constexpr float kSlideUnitSeconds = 0.16667f;
constexpr float kDesShowsSeconds = 2;

constexpr float kIntroLight = 160.0f / 255;
constexpr float kIntroLightInSeconds = 1.0f / 3;
constexpr float kIntroLightOutSeconds = 0.5f;

constexpr float kAddLight = 0.7f;
constexpr float kAddLightInSeconds = 0.5f;
constexpr float kAddLightOutSeconds = 0.416f;
constexpr float kAddTimeGoneX = 620;
constexpr float kAddTimeLeaveSeconds = 0.14286f;
constexpr float kCountSeconds = 1;
constexpr int kCountStepsPerText = 3;

constexpr float kBounceScale = 0.9f;
constexpr float kBounceSeconds = 1.0f / 15;

float SlideSeconds(float from, float to) {
    // The speed is the same both ways: 350 units take 0.16667 seconds, and 700 take twice that.
    return std::abs(from - to) / kSlideUnits * kSlideUnitSeconds;
}

}  // namespace

KV_REGISTER_COMPONENT(BoosterOngoingItem);

void BoosterOngoingItem::Bind(Fields& fields) {
    KV_FIELD(fields, effects);
    KV_FIELD(fields, mainTra);
    KV_FIELD(fields, desTra);
    KV_FIELD(fields, addTimeTra);
    KV_FIELD(fields, particleContentTra);
    KV_FIELD(fields, mulObj);
    KV_FIELD(fields, maskObj);
    KV_FIELD(fields, maskAddTimeObj);
    KV_FIELD(fields, desTxt);
    KV_FIELD(fields, timeTxt);
    KV_FIELD(fields, addTimeTxt);
    KV_FIELD(fields, iconImg);
    KV_FIELD(fields, lightImg);
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, _psStar);
}

void BoosterOngoingItem::OnStart() {
    clickBtn->onClick.Connect(this, &BoosterOngoingItem::OnClick);
}

void BoosterOngoingItem::Listen(EventSubscriber& events) {
    events.Subscribe<ToolRemainTimeChangedEventArgs>(this, [this](const ToolRemainTimeChangedEventArgs& tick) {
        if (static_cast<int>(tick.ToolType) == _id) {
            SetText(tick.RemainTime);
        }
    });
    events.Subscribe(this, &BoosterOngoingItem::OnFormClosed);
    events.Subscribe(AnimationExtension::GetAnimationEventId<BTAFlyAnimation>(),
                     {this, &BoosterOngoingItem::OnFlyEnded});
    // Presses made before the row listened count as seen, or the first LateUpdate could take an
    // old one for a new touch.
    m_SeenPresses = Pointer::PressCount();
}

bool BoosterOngoingItem::IsAdEnergy() const {
    return _id == kEnergyDrink && GameComponentCenter::Setting->GetBool(Constant::UserGameData::UserAdEnergy());
}

float BoosterOngoingItem::BuffedMinutes() const {
    return CollectionUtil::BuffValue(_toolInfo->Param, TypeOfCollection::BoosterDurationUp);
}

void BoosterOngoingItem::Init(int id, std::int64_t remain) {
    _id = id;
    _needShowAddEnergyAnim = false;
    // The result is used unchecked from here on, so the id must have data, which
    // BoosterHandler::Create makes sure of.
    _toolInfo = DataOf<DataTools>().GetToolDataById(id);
    maskObj->SetActive(false);
    // The box waits its own width to the right of its resting place.
    desTra->SetAnchoredPosition({desTra->Width() + kDesShownX, desTra->AnchoredPosition().y});
    Object().SetName(_toolInfo->EnumName);

    const std::string smallIcon = "Booster_Small" + _toolInfo->ImageName;
    SpriteLoader::SetSprite(iconImg, "Shop", IsAdEnergy() ? "Booster_AdEnergy" : smallIcon);
    // The bought drink's icon flies in when more is bought on top of an ad's energy, so it is at hand by then.
    SpriteLoader::PreloadSprite("Shop", smallIcon, {}, this);
    SetText(remain);
    addTimeTxt->SetText(fmt::format("+{0}mins", Numbers::General(BuffedMinutes(), 7)));
    mulObj->SetActive(id != kEnergyDrink);

    mainTra->SetLocalPosition({kSlideFromX, mainTra->LocalPosition().y});
    m_Slide = Sequence(this)
                  .Append(Tweens::LocalMoveX(mainTra, kOvershootX, kSlideSeconds).SetEase(Ease::InOutSine))
                  .Append(Tweens::LocalMoveX(mainTra, 0, kSettleSeconds).SetEase(Ease::InOutSine));

    // If Init runs again on the same row, the old effect has to go or two would play on top of
    // each other.
    if (_particle) {
        _particle->Destroy();
    }
    if (id == kEnergyDrink && !effects.empty() && effects.front()) {
        _particle = Instantiate(*effects.front(), particleContentTra.Get());
    }
}

void BoosterOngoingItem::SetText(std::int64_t remain) {
    // During the count-up the tween writes this text, and a tick would make it jump.
    if (!_isPlayingAddTime) {
        timeTxt->SetText(TimeUtils::GetRemainTimeString(static_cast<double>(remain)));
    }
}

bool BoosterOngoingItem::IsShowingDescription() const {
    return maskObj->IsActiveSelf();
}

void BoosterOngoingItem::OnClick() {
    if (IsShowingDescription()) {
        HideDes();
    } else {
        ShowDes();
    }
}

void BoosterOngoingItem::ShowDes() {
    ShowDesBox(_toolInfo->ToolDes, _id == kEnergyDrink ? kEnergyWidthTerm : kToolWidthTerm);
}

void BoosterOngoingItem::ShowDesBox(const std::string& text, float widthTerm) {
    desTxt->SetText(text);
    const float textWidth = desTxt->PreferredWidth();
    // For a tool other than the drink, a text 200 wide makes a box of 415, which starts at x 715
    // and slides to 300 in about 0.2 seconds. The distance is the box's own width, whatever the
    // text.
    const float width = textWidth + widthTerm;
    desTra->SetSize({width, kDesHeight});
    desTra->SetAnchoredPosition({width + kDesShownX, desTra->AnchoredPosition().y});
    desTxt->Object().SetSize({textWidth, kDesTextHeight});
    maskObj->SetActive(true);
    SlideDescriptionTo(kDesShownX);
    // The touch that brings the box out is seen by LateUpdate too, which would hide it again at
    // once; this flag makes it skip one pass.
    _isShowDes = true;
    if (_delayTimer) {
        // Showing the box again starts the two seconds afresh on the same timer instead of adding
        // a second one.
        _delayTimer->Restart();
    } else {
        _delayTimer = Timer::DelayAction(
            kDesShowsSeconds, [this] { HideDes(); }, {}, false, this);
    }
}

void BoosterOngoingItem::HideDes() {
    // A press held on the row keeps the box out, so that LateUpdate does not put it away before
    // the click is handled.
    if (_isPointerEnter) {
        return;
    }
    Timer::Cancel(_delayTimer);
    SlideDescriptionTo(desTra->Width() + kDesShownX);
    // The mask goes inactive when the slide ends, so IsShowingDescription stays true on the way
    // out. The callback belongs to the tween that SlideDescriptionTo has just stored, so it has to
    // be attached after that call.
    m_DesSlide.OnComplete([this] { maskObj->SetActive(false); });
}

void BoosterOngoingItem::SlideDescriptionTo(float x) {
    // Stops a slide still under way, or two tweens would pull at the box. The new one starts
    // wherever the box stands, and its time fits the distance left.
    Tweens::KillAll(desTra);
    const float from = desTra->AnchoredPosition().x;
    m_DesSlide = Tweens::AnchoredMoveX(desTra, x, SlideSeconds(from, x)).SetEase(Ease::Linear);
}

// A touch anywhere else puts the description away, but not in the frame that brought it out.
void BoosterOngoingItem::LateUpdate() {
    const std::uint64_t presses = Pointer::PressCount();
    // The count catches a press that began and ended between two frames, which IsDown would miss;
    // IsDown catches one that is still held.
    const bool isTouched = presses != m_SeenPresses || Pointer::IsDown();
    m_SeenPresses = presses;
    if (_isShowDes) {
        _isShowDes = false;
    } else if (isTouched && IsShowingDescription()) {
        HideDes();
    }
}

void BoosterOngoingItem::OnPointerDown(const PointerEvent&) {
    _isPointerEnter = true;
}

void BoosterOngoingItem::OnPointerUp(const PointerEvent&) {
    _isPointerEnter = false;
}

void BoosterOngoingItem::OnPointerExit(const PointerEvent&) {
    // A finger that slides off the row may lift elsewhere, and a flag left set would block
    // HideDes.
    _isPointerEnter = false;
}

void BoosterOngoingItem::PlayInitAnim(float delay) {
    // The delay comes before ShowDes, so rows given growing delays open their boxes one after
    // another.
    m_Intro = Sequence(this)
                  .AppendInterval(delay)
                  .AppendCallback([this] { ShowDes(); })
                  .Append(Tweens::Fade(Handle<Graphic>(lightImg), kIntroLight, kIntroLightInSeconds))
                  .Append(Tweens::Fade(Handle<Graphic>(lightImg), 0, kIntroLightOutSeconds).SetEase(Ease::InOutSine));
}

void BoosterOngoingItem::PlayAddTimeAnimation(std::int64_t nowRemain) {
    _isPlayingAddTime = true;
    const std::int64_t start = nowRemain - std::int64_t{_toolInfo->Param} * kSecondsPerMinute;
    maskAddTimeObj->SetActive(true);
    const float addFrom = addTimeTra->AnchoredPosition().x;
    // Shared, so that copies of the lambda below count together. Steps 0, 3, 6 and so on write the
    // text and the others are skipped.
    auto steps = std::make_shared<int>(0);
    const auto count = [this, steps](double value) {
        if ((*steps)++ % kCountStepsPerText == 0) {
            timeTxt->SetText(TimeUtils::GetRemainTimeString(std::round(value)));
        }
    };
    _addTimeSeq =
        Sequence(this)
            .Append(Tweens::Fade(Handle<Graphic>(lightImg), kAddLight, kAddLightInSeconds).SetEase(Ease::InOutSine))
            .Join(
                Tweens::AnchoredMoveX(addTimeTra, kDesShownX, SlideSeconds(addFrom, kDesShownX)).SetEase(Ease::Linear))
            .Append(Tweens::Fade(Handle<Graphic>(lightImg), 0, kAddLightOutSeconds))
            .Append(Tweens::AnchoredMoveX(addTimeTra, kAddTimeGoneX, kAddTimeLeaveSeconds).SetEase(Ease::Linear))
            .AppendCallback([this] { maskAddTimeObj->SetActive(false); })
            .Append(
                Tweens::Value(this, static_cast<double>(start), static_cast<double>(nowRemain), kCountSeconds, count)
                    .SetEase(Ease::InOutSine))
            .OnComplete([this, nowRemain] {
                // From here ticks may write again. The end value is set by hand, because the last
                // step of the count may be a skipped one.
                _isPlayingAddTime = false;
                timeTxt->SetText(TimeUtils::GetRemainTimeString(static_cast<double>(nowRemain)));
            });
    // Has to be asked before the setting is cleared, since IsAdEnergy reads that same setting.
    if (IsAdEnergy()) {
        // Bought on top of the ad's energy, the drink counts as bought from now on.
        GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserAdEnergy(), false);
        _needShowAddEnergyAnim = true;
        // Kept in seconds and without the bonus: a Param of 30 adds 1800, which OnFlyEnded turns
        // back into 30 minutes before applying the buff.
        _addTime += _toolInfo->Param * kSecondsPerMinute;
    }
}

void BoosterOngoingItem::OnFormClosed(const CloseUIFormCompleteEventArgs&) {
    // The flag outlasts closings that do not lead back to the main view. It is cleared as the
    // flight starts, so later closings do not launch it again.
    if (!_needShowAddEnergyAnim || !UIExtension::IsInMainView()) {
        return;
    }
    _needShowAddEnergyAnim = false;
    const auto sprite = SpriteLoader::GetSprite("Shop", "Booster_Small" + _toolInfo->ImageName);
    _animId = AnimationExtension::PlayBTAFlyAnim(sprite, iconImg->Object().WorldPosition(), EffectLayer::kMainView);
}

void BoosterOngoingItem::OnFlyEnded(const SingleAnimationCompletedEvent& ended) {
    const auto* serialId = std::any_cast<int>(&ended.UserData);
    // Other flights of this kind report through the same event, so the serial number has to match.
    // Zero means that no flight is awaited.
    if (!serialId || *serialId != _animId || _animId == 0) {
        return;
    }
    _animId = 0;
    m_Bounce = Sequence(this)
                   .Append(Tweens::Scale(Object(), kBounceScale, kBounceSeconds).SetEase(Ease::InOutSine))
                   .Append(Tweens::Scale(Object(), 1, kBounceSeconds).SetEase(Ease::InOutSine));
    _psStar->Play();
    SpriteLoader::SetSprite(iconImg, "Shop", "Booster_Small" + _toolInfo->ImageName);
    const float minutes = CollectionUtil::BuffValue(static_cast<float>(_addTime) / kSecondsPerMinute,
                                                    TypeOfCollection::BoosterDurationUp);
    _addTime = 0;
    // The flight is launched for the energy drink alone, hence its width term.
    ShowDesBox(fmt::format("+ {0} mins", Numbers::General(minutes, 7)), kEnergyWidthTerm);
}

}  // namespace kelvario

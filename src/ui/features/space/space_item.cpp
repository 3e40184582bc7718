/*
 * Runs the overlay, flash and edit button of a room piece and leaves the drawing of a level to
 * DrawLevel. SetUI is the common path: it draws the level and loads the matching overlay and flash
 * sprites, and Preview and Apply both go through it before they start their tween. A tap on the
 * edit button starts the pulse and fires the event that SpaceView answers by raising the bar. Each
 * motion has a slot of its own, so that StopMotion can end it.
 */
#include "ui/features/space/space_item.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "engine/core/screen.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr float kCanvasWidth = 1080;
// Where the top of the raised bar lies below the middle of the canvas.
constexpr float kBarTop = 600;

constexpr float kPreviewAlpha = 0.3f;
constexpr float kPreviewFadeSeconds = 40 / 60.0f;
constexpr int kPreviewPulses = 3;
constexpr float kPreviewRestSeconds = 200 / 60.0f;

constexpr float kFlashAlpha = 0.5f;
constexpr float kFlashInSeconds = 0.45f;
constexpr float kFlashOutSeconds = 25 / 60.0f;

constexpr float kPopFrom = 0.1f;
constexpr float kPopOver = 1.2f;
constexpr float kPopSeconds = 7 / 60.0f;

}  // namespace

// The bar's top is taken as 600 above the canvas bottom. A picture at y -700, 400 high, ends at
// -900; on a canvas 1920 high the bar's top is at -360, so the room must rise 540. A result of 0
// or less means that the picture already clears the bar.
float SpaceItem::OffsetAbove(float y, float height, float canvasHeight) {
    return -(y - height / 2) - (canvasHeight / 2 - kBarTop);
}

void SpaceItem::Bind(Fields& fields) {
    KV_FIELD(fields, _id);
    KV_FIELD(fields, _imgPreview);
    KV_FIELD(fields, _imgApply);
    KV_FIELD(fields, _btnEdit);
    KV_FIELD(fields, _editTip);
    fields.Optional("_psApply", _psApply);
}

float SpaceItem::OffsetY() const {
    const SceneObject* drawn = Drawn();
    if (drawn == nullptr || Screen::PixelWidth() <= 0) {
        return 0;
    }
    // The canvas has a fixed width and its height follows the screen: 1440 by 2560 pixels gives
    // 1920.
    const float canvasHeight =
        static_cast<float>(Screen::PixelHeight()) * kCanvasWidth / static_cast<float>(Screen::PixelWidth());
    return OffsetAbove(drawn->LocalPosition().y, drawn->Height(), canvasHeight);
}

SceneObject* SpaceItem::TsfEdit() const {
    return _btnEdit ? &_btnEdit->Object() : nullptr;
}

void SpaceItem::OnEnable() {
    SetUI(Player().GetCurSpaceLevel(_id));
    _btnEdit->Object().SetActive(false);
}

void SpaceItem::OnStart() {
    _btnEdit->onClick.Connect(this, [this] {
        StartPreviewLoop();
        GameComponentCenter::Event->Fire(this, SpaceChooseEventArgs::Create(_id));
    });
}

void SpaceItem::SetUI(int level) {
    DrawLevel(level);
    SpriteLoader::SetSprite(_imgPreview, kFolder, fmt::format("Space_{0}_{1}", _id, level), true);
    _editTip->SetActive(Player().IsSpaceCategoryNew(_id));
    if (HasApplySprite()) {
        SpriteLoader::SetSprite(_imgApply, kFolder, fmt::format("Space_Effect_{0}_{1}", _id, level), true);
    }
}

void SpaceItem::Preview(int level) {
    SetUI(level);
    StartPreviewLoop();
}

void SpaceItem::ShowEditBtn(bool state) {
    SceneObject& button = _btnEdit->Object();
    button.SetActive(state);
    // Hiding leaves the pulse alone: SpaceView hides every edit button after a tap on one has
    // started it.
    if (!state) {
        return;
    }
    _sqPreview.Kill();
    _imgPreview->SetAlpha(0);
    OnEditButtonPop();
    button.SetLocalScale(kPopFrom);
    m_EditPop = Sequence(this)
                    .Append(Tweens::Scale(button, kPopOver, kPopSeconds).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(button, 1, kPopSeconds).SetEase(Ease::InOutSine));
}

// One cycle is three pulses of about 1.33 seconds each and a rest of 3.33, so about 7.33 in all.
void SpaceItem::StartPreviewLoop() {
    OnPreviewStart();
    _imgPreview->SetAlpha(0);
    _sqPreview.Kill();
    const Sequence pulses(this);
    for (int pulse = 0; pulse < kPreviewPulses; ++pulse) {
        pulses.Append(Tweens::Fade(_imgPreview, kPreviewAlpha, kPreviewFadeSeconds).SetEase(Ease::InOutSine))
            .Append(Tweens::Fade(_imgPreview, 0, kPreviewFadeSeconds).SetEase(Ease::InOutSine));
    }
    _sqPreview = pulses.AppendInterval(kPreviewRestSeconds).SetLoops(Tween::kForever);
}

void SpaceItem::Apply(int level, std::function<void()> complete) {
    _imgPreview->SetAlpha(0);
    _sqPreview.Kill();
    SetUI(level);
    if (_psApply) {
        _psApply->Play();
    }
    // The fade runs even for walls, which load no flash sprite for a level, so complete is reached
    // in the same way for them.
    m_ApplyFlash = Sequence(this)
                       .Append(Tweens::Fade(_imgApply, kFlashAlpha, kFlashInSeconds).SetEase(Ease::InOutSine))
                       .Append(Tweens::Fade(_imgApply, 0, kFlashOutSeconds).SetEase(Ease::InOutSine))
                       .OnComplete(std::move(complete));
}

void SpaceItem::StopMotion() {
    _sqPreview.Kill();
    m_ApplyFlash.Kill();
    m_EditPop.Kill();
    _imgPreview->SetAlpha(0);
    _imgApply->SetAlpha(0);
    // A pop stopped halfway may have left the button at any scale between 0.1 and 1.2.
    _btnEdit->Object().SetLocalScale(1);
    if (_psApply) {
        _psApply->Clear();
    }
}

}  // namespace kelvario

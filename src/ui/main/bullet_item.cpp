/*
 * Sizes, grows, pushes and fades one chat bubble. BulletHandler calls SetItemInfo first, which
 * resets alpha and scale, then reads the height to push the older bubbles, and last calls
 * ShowItem. From then on each new line moves the bubble up and dims it until it goes back to the
 * pool.
 */
#include "ui/main/bullet_item.h"

#include "engine/render/canvas.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace kelvario {
namespace {

constexpr float kFontSize = 30;
constexpr float kPadding = 32;
constexpr float kWidestBubble = 418;
constexpr float kGap = 12;
constexpr float kGrowSeconds = 0.15f;
constexpr float kPushSeconds = 0.1f;
constexpr float kAlphaStep = 0.2f;
// Half a step below the faintest alpha that stays, 0.6, so that rounding cannot tip the balance.
constexpr float kLeavingAlpha = 0.5f;

}  // namespace

KV_REGISTER_COMPONENT(BulletItem);

void BulletItem::Bind(Fields& fields) {
    KV_FIELD(fields, _txtBarrage);
    KV_FIELD(fields, _uiRect);
    KV_FIELD(fields, _canvasGroup);
}

void BulletItem::SetItemInfo(std::string text) {
    _canvasGroup->SetAlpha(1);
    const std::size_t colon = text.find(':');
    // The larger size starts just after the first colon, so the name before it stays at 30.
    if (colon != std::string::npos && text.find("sprite") != std::string::npos) {
        text.insert(colon + 1, "<size=45>");
    }
    _txtBarrage->SetFontSize(kFontSize);
    _txtBarrage->SetText(text);
    _uiRect->SetLocalScale(0);
}

float BulletItem::GetItemHeight() const {
    return _txtBarrage->PreferredHeight() + kPadding;
}

void BulletItem::ShowItem(SceneObject& parent) {
    Object().SetParent(&parent);
    // Text 400 wide would need 432 with its padding and is held at 418.
    const Vec2 size{std::min(_txtBarrage->PreferredWidth() + kPadding, kWidestBubble), GetItemHeight()};
    Tweens::Scale(_uiRect, 1, kGrowSeconds).SetEase(Ease::Linear);
    Tweens::SizeDelta(_uiRect, size, kGrowSeconds).SetEase(Ease::Linear);
}

void BulletItem::MoveItemAndReduceItemTransparency(SceneObject& root, float height) {
    // A new bubble with text 40 high measures 72 and pushes this one up by 84.
    Tweens::AnchoredMoveY(_uiRect, height + kGap, kPushSeconds).SetRelative().SetEase(Ease::Linear);
    // Starting from 1, three pushes give 0.8, 0.6 and 0.4; the fourth finds 0.4 below the limit
    // and fades the bubble out.
    if (_canvasGroup->Alpha() >= kLeavingAlpha) {
        Tweens::Fade(_canvasGroup, -kAlphaStep, kPushSeconds).SetRelative().SetEase(Ease::Linear);
        return;
    }
    Tweens::Fade(_canvasGroup, 0, kPushSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, pool = Handle<SceneObject>(root)] {
            Object().SetParent(pool.Get());
            // The pushes are relative, so without this the next use would start at the height
            // where this one ended.
            _uiRect->SetAnchoredPosition({});
        });
}

}  // namespace kelvario

/*
 * Plays effects that carry words or emojis: tips, speech bubbles, a banner and viewers' reactions.
 * PlayAnimation takes the content out of the payload, fills the text or images, places the object
 * and runs one sequence that ends the effect. A fade that is inserted at a set time has to finish
 * with a move, so the two depend on each other's numbers. Clean empties the texts and restores the
 * alpha that a tip or bubble lost, ready for another run.
 */
#include "game/effects/text_animations.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>

#include "data/constant.h"
#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "game/screen_links.h"
#include "ui/widgets/ui_flip.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr int kPlainTipFontSize = 54;
constexpr float kTipRise = 65;

// What the banner's two ends add to its text, and how far it drops.
constexpr float kBannerEnds = 244;
constexpr float kBannerHeight = 250;
constexpr float kBannerDrop = 200;

constexpr float kEmojiSway = 25;
constexpr float kEmojiRise = 290;
constexpr float kEmojiSeconds = 7.0F / 3;
constexpr float kEmojiFadeSeconds = 1.0F / 3;

Tween Steady(const Tween& tween) {
    return tween.SetEase(Ease::Linear);
}

}  // namespace

KV_REGISTER_COMPONENT(ShowTipAnimation);
KV_REGISTER_COMPONENT(BubbleAnimation);
KV_REGISTER_COMPONENT(DropDownAnimation);
KV_REGISTER_COMPONENT(PopEmojiAnimation);

// fadeAt has to be restSeconds + 0.5 for the fade to end with the rise: the rise ends at 0.25 +
// restSeconds + 1/3, and the fade takes 1/12. A rest of 0.6 gives 1.1, and none gives 0.5.
struct ShowTipAnimation::Style {
    float startScale;
    float restSeconds;
    float fadeAt;
};

void ShowTipAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, textTip);
}

void ShowTipAnimation::PlayAnimation(const std::any& userData) {
    // Two payloads are taken: a TipAnimInfo, or a DefaultAnimInfo whose user data is a string. The
    // first is tried with a bare any_cast, so that no error is logged when it is the second.
    if (const auto* tip = std::any_cast<TipAnimInfo>(&userData)) {
        Show(*tip, {.startScale = 0.7F, .restSeconds = 0.6F, .fadeAt = 1.1F});
    } else if (const auto* info = PayloadOrComplete<DefaultAnimInfo>(userData)) {
        if (const auto* words = std::any_cast<std::string>(&info->UserData)) {
            Show({info->StartPos, kPlainTipFontSize, *words}, {.startScale = 0.5F, .restSeconds = 0, .fadeAt = 0.5F});
        } else {
            OnComplete();
        }
    }
}

void ShowTipAnimation::Show(const TipAnimInfo& tip, const Style& style) {
    textTip->SetText(tip.Info);
    textTip->SetFontSize(static_cast<float>(tip.FontSize));
    Object().SetWorldPosition(tip.StartPos);
    Object().SetLocalScale(style.startScale);
    CompleteAfter(Sequence(this)
                      .Append(Smooth(Tweens::Scale(Object(), 1, 0.25F)))
                      .AppendInterval(style.restSeconds)
                      .Append(Smooth(Tweens::LocalMoveY(Object(), kTipRise, 1.0F / 3).SetRelative()))
                      .Insert(style.fadeAt, Smooth(Tweens::Fade(textTip, 0, 1.0F / 12))));
}

void ShowTipAnimation::Clean() {
    EffectAnimation::Clean();
    textTip->SetText("");
    // The fade took the text to 0, and Show does not set the alpha.
    textTip->SetAlpha(1);
}

void BubbleAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, textBubble);
    KV_FIELD(fields, imgBubble);
}

void BubbleAnimation::PlayAnimation(const std::any& userData) {
    const auto* info = PayloadOrComplete<DefaultAnimInfo>(userData);
    const auto* words = info ? std::any_cast<std::string>(&info->UserData) : nullptr;
    if (!words) {
        OnComplete();
        return;
    }
    textBubble->SetText(*words);
    Object().SetWorldPosition(info->StartPos);
    Object().SetLocalScale(0);
    // Text and picture fade separately but over the same half second, from 0.833 to 1.333.
    CompleteAfter(Sequence(this)
                      .Append(Smooth(Tweens::Scale(Object(), 1.1F, 1.0F / 6)))
                      .Append(Smooth(Tweens::Scale(Object(), 1, 7.0F / 60)))
                      .AppendInterval(0.55F)
                      .Append(Smooth(Tweens::Fade(textBubble, 0, 0.5F)))
                      .Join(Smooth(Tweens::Fade(imgBubble, 0, 0.5F))));
}

void BubbleAnimation::Clean() {
    EffectAnimation::Clean();
    textBubble->SetText("");
    textBubble->SetAlpha(1);
    imgBubble->SetAlpha(1);
}

void DropDownAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, textDes);
}

void DropDownAnimation::PlayAnimation(const std::any& userData) {
    const auto* words = PayloadOrComplete<std::string>(userData);
    if (!words) {
        return;
    }
    textDes->SetText(*words);
    // The text must be set by now, as the width is measured from it. Words 500 wide give a banner
    // of 744, and long ones stop at the canvas width.
    Object().SetSize({std::min(textDes->PreferredWidth() + kBannerEnds, Screen::kCanvasWidth), kBannerHeight});
    Object().SetWorldPosition({0, WorldPositionOf(Screens().MapTra).y});
    // Both moves are relative and of the same length, so the banner ends where it began, after 1/3
    // + 1 + 0.25 = 1.583 seconds.
    CompleteAfter(Sequence(this)
                      .Append(Smooth(Tweens::LocalMoveY(Object(), -kBannerDrop, 1.0F / 3).SetRelative()))
                      .AppendInterval(1)
                      .Append(Smooth(Tweens::LocalMoveY(Object(), kBannerDrop, 0.25F).SetRelative())));
}

void DropDownAnimation::Clean() {
    EffectAnimation::Clean();
    textDes->SetText("");
}

void PopEmojiAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, imgContent);
    KV_FIELD(fields, imgEmojis);
    fields("UiFlip", m_UiFlip);
}

void PopEmojiAnimation::PlayAnimation(const std::any& userData) {
    const auto* info = PayloadOrComplete<DefaultAnimInfo>(userData);
    const auto* emojis = info ? std::any_cast<EmojiAnimInfo>(&info->UserData) : nullptr;
    if (!emojis) {
        OnComplete();
        return;
    }
    // One group alpha fades the bubble with all its emojis. It starts at 0 here, so Clean has no
    // need to reset it.
    auto& group = Object().GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(0);
    Object().SetWorldPosition(info->StartPos);
    Object().SetLocalScale(0.1F);
    m_UiFlip->SetIsFlip(info->StartPos.x < 0);
    ShowEmojis(*emojis);

    const float sway = emojis->IsRight ? kEmojiSway : -kEmojiSway;
    // The sway goes out for 7/6 of a second and back for as long, while the rise takes the whole
    // 7/3. The way back waits for the longest joined step, not for the fade-in of 1/3. The
    // fade-out starts at 2 and ends with the rest.
    CompleteAfter(Sequence(this)
                      .Append(Steady(Tweens::Fade(group, 1, kEmojiFadeSeconds)))
                      .Join(Steady(Tweens::Scale(Object(), 1, kEmojiFadeSeconds)))
                      .Join(Steady(Tweens::LocalMoveX(Object(), sway, kEmojiSeconds / 2).SetRelative()))
                      .Append(Steady(Tweens::LocalMoveX(Object(), -sway, kEmojiSeconds / 2).SetRelative()))
                      .Insert(0, Steady(Tweens::LocalMoveY(Object(), kEmojiRise, kEmojiSeconds).SetRelative()))
                      .Insert(kEmojiSeconds - kEmojiFadeSeconds, Steady(Tweens::Fade(group, 0, kEmojiFadeSeconds))));
}

void PopEmojiAnimation::ShowEmojis(const EmojiAnimInfo& info) {
    SpriteLoader::SetSprite(imgContent, Constant::Atlas::Animation, fmt::format("Bubble_{}", info.Count), true);
    for (std::size_t k = 0; k < imgEmojis.size(); ++k) {
        // A count of 2 shows the first two images and hides the others, and a count above the size
        // of the list shows the whole list. The cast keeps the comparison signed.
        const bool isShown = static_cast<int>(k) < info.Count;
        imgEmojis[k]->Object().SetActive(isShown);
        if (isShown) {
            SpriteLoader::SetSprite(imgEmojis[k], Constant::Atlas::Animation, fmt::format("Emoji_{}", info.Id));
        }
    }
}

void PopEmojiAnimation::Clean() {
    EffectAnimation::Clean();
    for (const auto& emoji : imgEmojis) {
        emoji->Object().SetActive(false);
    }
    m_UiFlip->SetIsFlip(false);
}

}  // namespace kelvario

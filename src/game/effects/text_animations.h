#pragma once

#include <vector>

#include "game/effects/anim_info.h"
#include "game/effects/effect_animation.h"

// Effects that say something.
namespace kelvario {

class Image;
class Text;
class UiFlip;

// A line that pops up, rises and fades.
class ShowTipAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    struct Style;

    void Show(const TipAnimInfo& tip, const Style& style);

    Handle<Text> textTip;
};

// A speech bubble.
class BubbleAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    Handle<Text> textBubble;
    Handle<Image> imgBubble;
};

// A banner that drops from behind the top bar and goes back up.
class DropDownAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    Handle<Text> textDes;
};

// A viewer's reaction: a bubble of one to three emojis that sways upwards.
class PopEmojiAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    void ShowEmojis(const EmojiAnimInfo& info);

    Handle<Image> imgContent;
    std::vector<Handle<Image>> imgEmojis;
    Handle<UiFlip> m_UiFlip;
};

}  // namespace kelvario

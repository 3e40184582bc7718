#include "ui/widgets/progress_animation.h"

#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(ProgressAnimation);

void ProgressAnimation::Bind(Fields& fields) {
    KV_FIELD(fields, progress);
    KV_FIELD(fields, height);
    KV_FIELD(fields, maxWidth);
    KV_FIELD(fields, minWidth);
}

void ProgressAnimation::Set(float progressValue, bool startWithMin, bool setProgressActive) {
    _isInit = true;
    const float share = Clamp01(progressValue);
    const Vec2 full = FullSize();
    const float width = startWithMin ? Lerp(minWidth, full.x, share) : std::max(minWidth, share * full.x);
    progress->SetActive(share > 0 || !setProgressActive);
    progress->SetSize({width, full.y});
}

void ProgressAnimation::Set(double progressValue, bool startWithMin, bool setProgressActive) {
    Set(static_cast<float>(std::clamp(progressValue, 0.0, 1.0)), startWithMin, setProgressActive);
}

float ProgressAnimation::GetPercentage() const {
    const float span = FullSize().x - minWidth;
    return span > 0 ? (progress->Width() - minWidth) / span : 0;
}

void ProgressAnimation::Init(float initialWidth) {
    if (!_isInit) {
        _isInit = true;
        minWidth = initialWidth;
    }
}

Vec2 ProgressAnimation::FullSize() const {
    const Vec2 room = progress->Parent()->Size();
    return {maxWidth > 0 ? maxWidth : room.x, height > 0 ? height : room.y};
}

}  // namespace kelvario

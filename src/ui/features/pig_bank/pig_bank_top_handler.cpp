/*
 * Plays a short show when the bank's amount changes to anything but 0: pig and bubble come in, the
 * number counts up, and both go out again. curState leads from None through Start, NumChange and
 * End back to None, and each step begins when the sequence before it completes. A change event
 * starts the show when it is idle and restarts the counting when that is under way.
 */
#include "ui/features/pig_bank/pig_bank_top_handler.h"

#include <cmath>
#include <string>

#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "game/game_events.h"

namespace kelvario {
namespace {

constexpr float kBubbleHiddenX = -221;
constexpr float kBubbleShownX = 1.7f;
constexpr float kPigOvershoot = 1.2f;
constexpr float kCountEnlarged = 1.3f;
// The times are whole sixtieths of a second: 2/15 is 8, 7/60 is 7, 1/6 is 10 and 1/12 is 5. The
// opening in StartStep() thus takes 30 of them, half a second.
constexpr float kPigGrowSeconds = 2.0f / 15;
constexpr float kPigSettleSeconds = 7.0f / 60;
constexpr float kBubbleOutSeconds = 1.0f / 6;
constexpr float kBubbleInSeconds = 7.0f / 60;
constexpr float kCountScaleSeconds = 1.0f / 12;
constexpr float kCountingSeconds = 1.0f / 3;
constexpr float kRestSeconds = 0.5f;

// With 120 saved and 20 just added, the count runs from 100 to 120.
int CountFrom() {
    return Player().PigBankSavedBullion() - Player().PigBankOneTimeAdd();
}

}  // namespace

KV_REGISTER_COMPONENT(PigBankTopHandler);

void PigBankTopHandler::Bind(Fields& fields) {
    KV_FIELD(fields, _tsfPig);
    KV_FIELD(fields, _txtCount);
    KV_FIELD(fields, _tsfBubble);
    KV_FIELD(fields, _psChange);
}

void PigBankTopHandler::OnStart() {
    m_Events.Subscribe(this, &PigBankTopHandler::OnBullionChanged);
    // Keeps the pig out of sight until the first change.
    _tsfPig->SetLocalScale({0, 0});
}

void PigBankTopHandler::OnBullionChanged(const PigBankBullionChangedEventArgs& /*event*/) {
    if (Player().PigBankSavedBullion() == 0) {
        return;
    }
    switch (curState) {
        case TypeOfAnimState::None:
            StartStep();
            break;
        case TypeOfAnimState::NumChange:
            NumberStep();
            break;
        // During Start nothing needs doing, as NumberStep() reads the amounts afresh when the
        // opening ends.
        case TypeOfAnimState::Start:
        case TypeOfAnimState::End:
            break;
    }
}

void PigBankTopHandler::StartStep() {
    curState = TypeOfAnimState::Start;
    _tsfPig->SetLocalScale({0, 0});
    _tsfBubble->SetLocalPosition({kBubbleHiddenX, 0});
    ShowCount(CountFrom());
    m_Sequence =
        Sequence(this)
            .Append(Tweens::Scale(_tsfPig, kPigOvershoot, kPigGrowSeconds).SetEase(Ease::InOutSine))
            .Append(Tweens::Scale(_tsfPig, 1, kPigSettleSeconds).SetEase(Ease::InOutSine))
            .AppendCallback([this] { _psChange->Play(); })
            .Append(Tweens::LocalMoveX(_tsfBubble, kBubbleShownX, kBubbleOutSeconds).SetEase(Ease::InOutSine))
            .Append(Tweens::Scale(&_txtCount->Object(), kCountEnlarged, kCountScaleSeconds).SetEase(Ease::InOutSine))
            .OnComplete([this] { NumberStep(); });
}

void PigBankTopHandler::NumberStep() {
    curState = TypeOfAnimState::NumChange;
    // The running count is dropped first, or two sequences would write the number at the same
    // time.
    _sqNumber.Kill();
    const Sequence sequence(this);
    // After the opening the scale is already 1.3, so no step is added; the tolerance allows for
    // rounding.
    constexpr float kNearly = 0.01f;
    if (std::abs(_txtCount->Object().LocalScale().x - kCountEnlarged) > kNearly) {
        sequence.Append(Tweens::Scale(&_txtCount->Object(), kCountEnlarged, kCountScaleSeconds));
    }
    // The tween passes fractions, which are rounded for display: 99.6 shows as 100.
    const auto show = [this](double count) { ShowCount(Numbers::ToInt(std::round(count))); };
    sequence
        .Append(Tweens::Value(this, CountFrom(), Player().PigBankSavedBullion(), kCountingSeconds, show)
                    .SetEase(Ease::Linear))
        .AppendInterval(kRestSeconds)
        .OnComplete([this] { EndStep(); });
    _sqNumber = sequence;
}

// Takes the opening back in reverse order: count, bubble, then the pig, which swells to 1.2 before
// it shrinks to 0. The state returns to None only after the last step, so no new show starts over
// this one.
void PigBankTopHandler::EndStep() {
    curState = TypeOfAnimState::End;
    m_Sequence = Sequence(this)
                     .Append(Tweens::Scale(&_txtCount->Object(), 1, kCountScaleSeconds).SetEase(Ease::InOutSine))
                     .Append(Tweens::LocalMoveX(_tsfBubble, kBubbleHiddenX, kBubbleInSeconds).SetEase(Ease::InOutSine))
                     .Append(Tweens::Scale(_tsfPig, kPigOvershoot, kPigGrowSeconds).SetEase(Ease::InOutSine))
                     .Append(Tweens::Scale(_tsfPig, 0, kPigGrowSeconds).SetEase(Ease::InOutSine))
                     .OnComplete([this] { curState = TypeOfAnimState::None; });
}

void PigBankTopHandler::ShowCount(int count) {
    _txtCount->SetText(std::to_string(count));
}

}  // namespace kelvario

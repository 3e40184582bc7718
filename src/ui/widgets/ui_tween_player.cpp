/*
 * Turns two lists of steps into tween sequences and plays one of them at a time. Bind reads the
 * lists, OnCreate ties the steps to the object, and DoStartTween or DoCloseTween sets Status and
 * hands its list to Play, which kills the old sequence, emits the signals and runs the caller's
 * action at the end. StepClock times the steps both for the sequence and for the computed
 * duration, which keeps the two in agreement.
 */
#include "ui/widgets/ui_tween_player.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "util/safe_invoke.h"

namespace kelvario {
namespace {

// A step that begins before this gets its start values at once, so that no frame shows the old ones.
constexpr float kAtTheStart = 0.0001F;

// Walks a list of steps and says when each begins.
class StepClock {
public:
    float Total() const { return m_Total; }

    // Returns where the step begins and moves the clock on. After a step of 0.3 s and a delay of
    // 0.1, an appended step of 0.2 begins at 0.4 and the total becomes 0.6. A Join shares the
    // begin of the last valid step, even across a delay. An invalid step changes nothing.
    float Place(const SingleTween& step) {
        if (step.IsDelay) {
            m_Total += std::max(step.Delay, 0.0F);
        } else if (step.IsValid()) {
            if (step.TweenerLinkType != LinkType::Join) {
                m_Anchor = step.TweenerLinkType == LinkType::Insert ? step.AtPosition : m_Total;
            }
            // A joined or inserted step may end before an earlier one does, so the total takes the
            // later end.
            m_Total = std::max(m_Total, m_Anchor + step.Duration);
        }
        return m_Anchor;
    }

private:
    float m_Total = 0;
    float m_Anchor = 0;
};

UITweenPlayer::Steps ReadSteps(const Fields& fields, std::string_view listName, SceneObject& object) {
    UITweenPlayer::Steps steps;
    if (const Markup* list = fields.Element().Child(listName)) {
        for (const Markup& element : list->children) {
            steps.push_back(SingleTween::Read(element, fields, object));
        }
    }
    return steps;
}

}  // namespace

KV_REGISTER_COMPONENT(UITweenPlayer);

void UITweenPlayer::DoStartTween(std::function<void()> action) {
    // Closing has no such reset and plays from the values as they stand.
    RecoverStatus();
    Status = TweenStatus::Start;
    Play(StartSingleTweens, OnStartBeforeAnim, OnStartAfterAnim, std::move(action));
}

void UITweenPlayer::DoCloseTween(std::function<void()> action) {
    Status = TweenStatus::Close;
    Play(CloseSingleTweens, OnCloseBeforeAnim, OnCloseAfterAnim, std::move(action));
}

void UITweenPlayer::RecoverStatus() const {
    std::ranges::for_each(CloseSingleTweens, &SingleTween::RecoverStatus);
    std::ranges::for_each(StartSingleTweens, &SingleTween::RecoverStatus);
}

float UITweenPlayer::GetStartDuration(bool recalculation) const {
    return DurationOf(TweenStatus::Start, StartSingleTweens, recalculation);
}

float UITweenPlayer::GetCloseDuration(bool recalculation) const {
    return DurationOf(TweenStatus::Close, CloseSingleTweens, recalculation);
}

float UITweenPlayer::GetDuration(const Steps& steps) {
    StepClock clock;
    for (const SingleTween& step : steps) {
        clock.Place(step);
    }
    return clock.Total();
}

void UITweenPlayer::Bind(Fields& fields) {
    KV_FIELD(fields, PlayOnEnable);
    KV_FIELD(fields, IgnoreTimeScale);
    KV_FIELD(fields, Loop);
    fields.Choice("UpdateType", UpdateType,
                  {{"Normal", TweenTick::Normal}, {"Late", TweenTick::Late}, {"Fixed", TweenTick::Fixed}});
    StartSingleTweens = ReadSteps(fields, "Start", Object());
    CloseSingleTweens = ReadSteps(fields, "Close", Object());
}

void UITweenPlayer::OnCreate() {
    // Pointers, because an initializer list of the vectors themselves would hold copies, and the
    // members would stay unbound.
    for (Steps* steps : {&StartSingleTweens, &CloseSingleTweens}) {
        for (SingleTween& step : *steps) {
            step.Bind(Object());
        }
    }
}

void UITweenPlayer::OnEnable() {
    if (PlayOnEnable) {
        DoStartTween();
    }
}

void UITweenPlayer::Play(const Steps& steps, const Signal<>& before, const Signal<>& after,
                         std::function<void()> action) {
    mSequence.Kill();
    before.Emit();
    const auto finish = [this, &after, action = std::move(action)] {
        // Cleared first, so that a listener or the action that starts another animation keeps the
        // status which that one sets.
        Status = TweenStatus::None;
        after.Emit();
        SafeInvoke(action);
    };
    // An empty list ends within this call and skips Loop; an empty opening list would otherwise
    // restart itself without end.
    if (steps.empty()) {
        finish();
        return;
    }
    mSequence = BuildSequence(steps).SetTick(UpdateType).SetUnscaled(IgnoreTimeScale).OnComplete([this, finish] {
        finish();
        // The signal and the action run before this and may have ended the component's life.
        if (Loop && IsAlive()) {
            DoStartTween();
        }
    });
}

Sequence UITweenPlayer::BuildSequence(const Steps& steps) {
    Sequence sequence(this);
    StepClock clock;
    for (const SingleTween& step : steps) {
        const float begin = clock.Place(step);
        if (step.IsDelay) {
            // Makes the sequence as long as the clock says even when a delay comes last, with no
            // tween after it.
            sequence.AppendInterval(std::max(step.Delay, 0.0F));
        } else if (step.IsValid()) {
            if (begin < kAtTheStart) {
                step.SetStartStatus();
            } else if (step.OverrideStartStatus) {
                sequence.InsertCallback(begin, [step] { step.SetStartStatus(); });
            }
            sequence.Insert(begin, step.BuildTween());
        }
    }
    return sequence;
}

float UITweenPlayer::DurationOf(TweenStatus kind, const Steps& steps, bool recalculation) const {
    return !recalculation && Status == kind && mSequence.IsAlive() ? mSequence.Duration() : GetDuration(steps);
}

}  // namespace kelvario

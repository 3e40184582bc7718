#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Skeleton;
struct StoryStateChangedEventArgs;

// Which idle doubling the alpaca stands for: the ad booster alone, the bought alpaca alone, or both.
enum class AlpacaType { None = 0, NormalDouble = 1, PurchaseDouble = 2, FourTimes = 3 };

// The alpaca that stands in the studio while the idle income is doubled. Its look is worked out afresh from the
// booster's timer and from what the current world owns, so an alpaca bought in one world never walks into the other.
class AlpacaHandler final : public Component {
public:
    static constexpr char Normal[] = "idle1";
    // The clips of the bought alpaca and of both doublings; on an event map they are numbered for it.
    static std::string Double();
    static std::string FourTimes();

    AlpacaType Type() const { return _alpacaType; }
    void PlayAnimation();

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void SetAlpacaType();
    void OnStoryStateChanged(const StoryStateChangedEventArgs& story);
    Routine Show();

    Handle<Skeleton> _alpacaSkeletonView;
    AlpacaType _alpacaType = AlpacaType::None;
    RoutineHandle m_Showing;
    EventSubscriber m_Events;
};

}  // namespace kelvario

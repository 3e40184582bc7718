/*
 * Binds an icon to an open activity and keeps its label in step with it. Init shows the first
 * state before it connects any handler, then state changes and countdown ticks arrive through
 * signals until OnClose disconnects them. Subclasses add their part through the virtual hooks,
 * which may close the activity, so Init checks the binding again after the first two.
 */
#include "events/views/entry/activity_entry_base.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "events/activity_base.h"
#include "events/activity_controller.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

namespace kelvario {

using enum TypeOfActivityStates;

void ActivityEntryBase::Bind(Fields& fields) {
    KV_FIELD(fields, m_TxtTime);
    KV_FIELD(fields, m_BtnClick);
}

bool ActivityEntryBase::IsBound() const {
    return _activity && !_activity->IsClosed();
}

void ActivityEntryBase::Init(TypeOfActivity type) {
    const auto activity = ActivityController::Instance().TryGetOpenedActivity(type);
    if (!activity) {
        return;
    }
    _activity = activity;
    OnInit();
    // An icon that cannot show its activity closes it, and is gone by now.
    if (!IsBound()) {
        return;
    }
    SetActivityStates(true);
    // OnStatesChanged may have closed the activity as well. Connecting after that would leave
    // handlers behind that OnClose has already gone past.
    if (!IsBound()) {
        return;
    }
    TryToAutoPopup();

    m_BtnClick->onClick.Connect(this, [this] { OnClickListener(); });
    activity->DoFlyItem.Connect(
        this, [this](int addCount, const std::function<void()>& onFinished) { DoFlyItemAni(addCount, onFinished); });
    activity->OnActivityStatesChanged.Connect(this, [this](TypeOfActivityStates) { SetActivityStates(false); });
    if (activity->CountDown()) {
        activity->CountDown()->OnCountdown.Connect(this, [this](std::int64_t remain) { SetTime(remain); });
    }
}

void ActivityEntryBase::SetActivityStates(bool isFirst) {
    // In a state that is neither ended nor Ongoing the label is left alone, for OnStatesChanged to
    // fill.
    if (_activity->HasEnded()) {
        m_TxtTime->SetText("Finished");
    } else if (_activity->States() == Ongoing) {
        m_TxtTime->SetText(TimeUtils::GetEventCountdownFormat(_activity->RemainTime()));
    }
    OnStatesChanged(isFirst);
}

void ActivityEntryBase::SetTime(std::int64_t remainTime) {
    // Clearing _enableCountDown stops only these ticks; a state change to Ongoing still writes the
    // time.
    if (_activity->States() == Ongoing && _enableCountDown) {
        m_TxtTime->SetText(TimeUtils::GetEventCountdownFormat(remainTime));
    }
}

void ActivityEntryBase::DoFlyItemAni(int /*addCount*/, const std::function<void()>& onFinished) {
    // Without an animation the callback runs at once, so that whoever waits for the item to land
    // is not held up.
    if (onFinished) {
        onFinished();
    }
}

void ActivityEntryBase::OnClose() {
    if (!_activity) {
        return;
    }
    // _activity is kept after disconnecting, because the icon's call that led here may still read
    // it.
    const Owner self(this);
    m_BtnClick->onClick.Disconnect(self);
    _activity->DoFlyItem.Disconnect(self);
    _activity->OnActivityStatesChanged.Disconnect(self);
    if (_activity->CountDown()) {
        _activity->CountDown()->OnCountdown.Disconnect(self);
    }
}

}  // namespace kelvario

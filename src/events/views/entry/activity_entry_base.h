#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "events/activity_types.h"

namespace kelvario {

class ActivityBase;
class Button;
class Text;

// The main screen's icon of one open activity: it shows the countdown or the state, and hears the activity for as long
// as the icon exists, also while it is hidden.
class ActivityEntryBase : public Component {
public:
    // Does nothing when no activity of the type is open.
    void Init(TypeOfActivity type);
    // Before the icon is destroyed. It may come from inside one of the icon's own calls.
    virtual void OnClose();

    void Bind(Fields& fields) override;

protected:
    virtual void OnClickListener() {}
    virtual void OnInit() {}
    virtual void DoFlyItemAni(int addCount, const std::function<void()>& onFinished);
    virtual void OnStatesChanged(bool /*isFirst*/) {}
    virtual void TryToAutoPopup() {}
    virtual void SetTime(std::int64_t remainTime);

    // The closed activity lets go of nothing that the icon still needs, but it changes no more.
    bool IsBound() const;
    const std::shared_ptr<ActivityBase>& Activity() const { return _activity; }

    Handle<Text> m_TxtTime;
    Handle<Button> m_BtnClick;
    bool _enableCountDown = true;

private:
    void SetActivityStates(bool isFirst);

    std::shared_ptr<ActivityBase> _activity;
};

}  // namespace kelvario

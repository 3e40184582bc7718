#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class Button;
class Text;
struct TaskCompleteEventArgs;

// The task button of the main screen. When a task is completed, a banner with its description slides out of it.
class TaskEntry final : public ListeningWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void Listen(EventSubscriber& events) override;
    void OnTaskComplete(const TaskCompleteEventArgs& event);
    void ShowBanner(const std::string& description);
    Tween SlideBannerTo(float x);

    Handle<Button> clickBtn;
    Handle<SceneObject> maskObj;
    Handle<SceneObject> desTra;
    Handle<Text> desTxt;

    TweenSlot m_Slide;
};

// The badge on that button: the finished tasks, and the task chest if it is full.
class TaskTip final : public ListeningWidget {
public:
    void SetUI();
    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;

    Handle<SceneObject> tipObj;
    Handle<Text> countTxt;
};

}  // namespace kelvario

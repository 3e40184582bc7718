#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class Button;
class Image;
class ProgressAnimation;
class TaskBase;
class Text;
struct TaskProgressChangedEventArgs;

// The row of one task: its picture, progress and reward, and a button that leads to the task or claims it.
class TaskViewItem final : public ListeningWidget {
public:
    using ShowNext = std::function<void(const std::string& taskUniqueId)>;

    void Init(std::shared_ptr<TaskBase> task, ShowNext showNext);
    void ClickBtn();
    void SetBtnStates();
    void SetClaimInteractable(bool interactable);
    // Swaps the button for a tick.
    Tween ShowDone();

    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void OnProgressChanged(const TaskProgressChangedEventArgs& event);
    void ShowProgress();
    void ShowIcon();

    Handle<Button> ClaimBtn;
    Handle<SceneObject> DoneTra;
    Handle<ProgressAnimation> progress;
    Handle<Text> desTxt;
    Handle<Text> rewardTxt;
    Handle<Text> btnTxt;
    Handle<Text> progressTxt;
    Handle<Text> _txtScore;  // only beside the task chest
    Handle<Image> rewardImg;
    Handle<Image> iconImg;
    Handle<Image> iconTipImg;

    std::shared_ptr<TaskBase> _task;
    ShowNext _showNext;
};

}  // namespace kelvario

#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

class EventActivity;
class Image;
class Text;

// One cell of the event's milestone grid: its reward, its number, and whether it is reached, next or still ahead.
class EventMilestoneItem final : public Component {
public:
    enum class TypeOfState { Finished = 0, Ongoing = 1, Unfinished = 2 };

    // `progress` is the cell's milestone, counted from 1. A cell for which the event has no milestone is hidden.
    void Init(std::shared_ptr<EventActivity> activity, int progress);
    TypeOfState State() const { return m_State; }

    void Bind(Fields& fields) override;

private:
    Handle<Image> _imgBg;
    Handle<Image> _imgIcon;
    Handle<Image> _imgTip;
    Handle<Text> _txtTipCount;
    Handle<Text> _txtRewardCount;
    Handle<SceneObject> _objPointer;
    Color _colorFinished;
    Color _colorUnfinished;
    std::shared_ptr<EventActivity> _eventActivity;
    int _progress = 0;
    TypeOfState m_State = TypeOfState::Unfinished;
};

// The bar between two milestone cells. It follows the cells every frame, and lights up once the second is reached or
// next. Arrows point the way on the bars that are still dark.
class EventMilestoneConnection final : public Component {
public:
    static constexpr float kWidth = 47.0f;
    // A vertical bar no longer than this has room for one arrow only.
    static constexpr float kShortestWithTwoArrows = 282.0f;

    void SetPos();

    void Bind(Fields& fields) override;

private:
    void LateUpdate() override { SetPos(); }

    Handle<Image> _imgBg;
    Handle<SceneObject> _objArrow1;
    Handle<SceneObject> _objArrow2;
    Handle<EventMilestoneItem> _item1;
    Handle<EventMilestoneItem> _item2;
    bool _isVertical = false;
};

}  // namespace kelvario

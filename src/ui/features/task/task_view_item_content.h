#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kelvario {

class ObjectTemplate;
class TaskBase;
class TaskViewItem;

// One place in the task list. When its task is claimed, the row slides out and that of the next task slides in.
class TaskViewItemContent final : public Component {
public:
    // `refreshUi` is called after this place has gone because no task follows.
    void Init(const std::shared_ptr<TaskBase>& task, std::function<void()> refreshUi);
    void ShowNext(const std::string& taskUniqueId);

    void Bind(Fields& fields) override;

private:
    TaskViewItem& CreateRow(const std::shared_ptr<TaskBase>& task);

    std::shared_ptr<const ObjectTemplate> itemNormal;
    std::shared_ptr<const ObjectTemplate> itemBox;

    std::shared_ptr<const ObjectTemplate> _item;
    Handle<TaskViewItem> _curItem;
    std::function<void()> _refreshUi;
    float _sizeX = 0;
};

}  // namespace kelvario

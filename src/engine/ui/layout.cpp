/*
 * Gathers the controllers whose layout is stale and arranges them, widths first and then heights.
 * MarkDirty queues a controller once, RebuildPending drains the queue and widens each entry to its
 * outermost layout, and RebuildNow arranges that subtree and clears its flags, so entries it has
 * already covered are skipped.
 */
#include "engine/ui/layout.h"

#include <limits>

#include "engine/core/frame_loop.h"
#include "engine/core/run_state.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

struct DirtyLayouts {
    std::vector<Handle<LayoutController>> controllers;

    // Making the queue also hooks its draining into the frame loop.
    DirtyLayouts() { FrameLoop::Add(FramePhase::Layout, Layout::RebuildPending); }
};

float Ask(const SceneObject& object, float (LayoutSource::*question)(std::size_t) const, std::size_t axis,
          float fallback) {
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& component : object.Components()) {
        const auto* source = component->IsEnabled() ? dynamic_cast<const LayoutSource*>(component.get()) : nullptr;
        if (!source || source->LayoutPriority() <= bestPriority) {
            continue;
        }
        // A negative answer is no opinion and leaves bestPriority alone, so a lower source still
        // gets its say: -1 at priority 1 and 80 at priority 0 give 80. Among equals the first
        // answer stands.
        if (const float answer = (source->*question)(axis); answer >= 0.0f) {
            bestPriority = source->LayoutPriority();
            fallback = answer;
        }
    }
    return fallback;
}

// A change inside nested layouts can move all of them.
SceneObject& OutermostLayout(SceneObject& object) {
    // The climb ends at the first parent without a layout controller, even if there is another
    // layout above that one.
    SceneObject* parent = object.Parent();
    return parent && parent->GetComponent<LayoutController>() ? OutermostLayout(*parent) : object;
}

}  // namespace

KV_REGISTER_COMPONENT(FitContent);
KV_REGISTER_COMPONENT(LayoutElement);

void Layout::RebuildNow(SceneObject& root) {
    auto controllers = root.GetComponentsInChildren<LayoutController>();
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->IsEnabled(); });
    // A group followed by a FitContent on the same object changes places with it, so the group
    // places its children within the size just fitted.
    for (std::size_t i = 1; i < controllers.size(); ++i) {
        if (controllers[i]->SizesItself() && &controllers[i]->Object() == &controllers[i - 1]->Object()) {
            std::swap(controllers[i], controllers[i - 1]);
        }
    }
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        for (LayoutController* controller : controllers) {
            if (controller->IsAlive()) {
                controller->Arrange(axis);
            }
        }
    }
    // Cleared after both axes, so a mark made while arranging does not cause another rebuild.
    for (LayoutController* controller : controllers) {
        controller->m_IsDirty = false;
    }
}

void Layout::RebuildPending() {
    // The queue is swapped out first, so marks made during the loop go into a new one and do not
    // disturb the iteration.
    for (const Handle<LayoutController>& controller : std::exchange(RunState<DirtyLayouts>().controllers, {})) {
        // The flag is cleared even for an inactive controller; otherwise MarkDirty would refuse to
        // queue it once it is enabled again.
        if (controller && std::exchange(controller->m_IsDirty, false) && controller->IsActiveAndEnabled()) {
            RebuildNow(OutermostLayout(controller->Object()));
        }
    }
}

float Layout::PreferredSize(const SceneObject& object, std::size_t axis) {
    return Ask(object, &LayoutSource::PreferredSize, axis, object.Size()[axis]);
}

float Layout::FlexibleSize(const SceneObject& object, std::size_t axis) {
    return Ask(object, &LayoutSource::FlexibleSize, axis, 0.0f);
}

void Layout::Place(SceneObject& child, std::size_t axis, float start, float length) {
    Vec2 size = child.Size();
    size[axis] = length;
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSize(size);
    Vec2 position = child.AnchoredPosition();
    // Positions count from the top left corner with y upwards, hence the minus signs. Start 10,
    // length 40 and a pivot of 0.5 give 30 across and -30 down.
    position[axis] =
        axis == kHorizontal ? start + length * child.Pivot().x : -start - length * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

void LayoutController::MarkDirty() {
    // An inactive controller is not queued; OnEnable marks it later.
    if (IsActiveAndEnabled() && !std::exchange(m_IsDirty, true)) {
        RunState<DirtyLayouts>().controllers.emplace_back(this);
    }
}

void FitContent::Bind(Fields& fields) {
    fields("width", m_FitsWidth);
    fields("height", m_FitsHeight);
}

void FitContent::Arrange(std::size_t axis) {
    if (Fits(axis)) {
        Vec2 size = Object().Size();
        size[axis] = Layout::PreferredSize(Object(), axis);
        Object().SetSize(size);
    }
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    m_Preferred = size;
    Object().InvalidateLayout();
}

void LayoutElement::Bind(Fields& fields) {
    fields("minimum", m_Minimum);
    fields("preferred", m_Preferred);
    fields("flexible", m_Flexible);
    fields("ignore", m_IsIgnored);
}

}  // namespace kelvario

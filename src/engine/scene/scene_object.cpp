/*
 * Keeps the links of the tree, the activity flags and the components in step. An object changes
 * parent through Detach and Attach, and RefreshActivity then settles the flags of its subtree
 * before it runs any hook. Destroy runs the hooks while the subtree is still in place, then
 * detaches it and hands its objects to the Scene to be freed later. Find and FindNearest share one
 * search that goes down level by level.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace kelvario {
namespace {

// Whether the names lead down to `object`, in order, without going above `scope`.
bool EndsIn(const SceneObject& object, const std::vector<std::string>& names, const SceneObject& scope) {
    // Works backwards from the last name, which must be the object's own; `names` must not be
    // empty. "Row/Label" fits Row/Box/Label: Label matches, Box is skipped and Row uses up the
    // list.
    auto name = names.rbegin();
    if (object.Name() != *name++) {
        return false;
    }
    // The scope's own name is still compared before the loop stops. `object` must lie at or below
    // the scope, or the climb would pass the root.
    for (const SceneObject* above = &object; name != names.rend() && above != &scope;) {
        above = above->Parent();
        name += above->Name() == *name ? 1 : 0;
    }
    return name == names.rend();
}

std::vector<SceneObject*> SearchByLevel(std::vector<SceneObject*> level, std::string_view pathEnding,
                                        const SceneObject& scope) {
    const std::vector<std::string> names = Strings::Split(pathEnding, '/');
    std::vector<SceneObject*> matches;
    while (matches.empty() && !level.empty()) {
        // A level is finished even after a match, so that equally near ones are all returned.
        // Fields::Resolve needs this to notice an ambiguous ending.
        for (SceneObject* object : std::exchange(level, {})) {
            if (EndsIn(*object, names, scope)) {
                matches.push_back(object);
            }
            level.insert(level.end(), object->Children().begin(), object->Children().end());
        }
    }
    return matches;
}

void Collect(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.Children()) {
        // Only children are tested, so the starting object is always listed, while an inactive
        // child hides everything below it.
        if (includeInactive || child->IsActiveSelf()) {
            Collect(*child, includeInactive, objects);
        }
    }
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, bool active) {
    if (parent && !parent->IsAlive()) {
        throw std::logic_error("'" + name + "' cannot be made under the destroyed '" + parent->Name() + "'.");
    }
    Scene& scene = Scene::Current();
    SceneObject& object = scene.MakeObject(std::move(name));
    object.m_ActiveSelf = active;
    object.Attach(parent ? *parent : scene.Root());
    object.RefreshActivity();
    return object;
}

void SceneObject::Destroy() {
    // Marked before the hooks run, so a hook that destroys this object again returns at once.
    if (std::exchange(m_Destroying, true) || !IsAlive()) {
        return;
    }
    // A hook may add or move things below here, so look again until no component is left unwarned.
    for (bool ranHooks = true; ranHooks;) {
        ranHooks = false;
        for (Component* component : GetComponentsInChildren<Component>(true)) {
            // The gathered list may be stale: an earlier hook may have warned this component
            // already or moved its object out of the subtree.
            if (!component->m_Destroying && component->Object().IsBelow(*this)) {
                component->RunDestroyHooks();
                ranHooks = true;
            }
        }
    }
    Detach();
    for (SceneObject* object : Subtree()) {
        for (const auto& component : object->m_Components) {
            // Life ends only after the last hook, so handles within the subtree still work in
            // OnDestroy. Detach cut only the link to the parent, so Subtree still reaches every
            // descendant.
            component->EndLife();
        }
        object->m_ActiveInHierarchy = false;
        object->EndLife();
        Scene::Current().Bury(*object);
    }
}

void SceneObject::DestroyChildren() {
    // If a hook destroys a sibling, its pointer in this copy stays good until the Scene frees it,
    // and Destroy ignores the second call.
    for (SceneObject* child : std::vector(m_Children)) {
        child->Destroy();
    }
}

std::string SceneObject::Path() const {
    // The root's name is left out: an object without a grandparent ends the recursion with its
    // bare name. Label in Row, with Row directly under the root, gives "Row/Label".
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    // The flag is kept even below an inactive ancestor; RefreshActivity then finds the activity in
    // the hierarchy unchanged and runs no hook.
    if (IsAlive() && std::exchange(m_ActiveSelf, active) != active) {
        InvalidateLayout();
        RefreshActivity();
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepOnCanvas) {
    SceneObject& newParent = parent ? *parent : Scene::Current().Root();
    // IsBelow also holds for the object itself, so this refuses each move that would close a
    // cycle.
    if (!IsAlive() || !newParent.IsAlive() || newParent.IsBelow(*this)) {
        throw std::logic_error("'" + Path() + "' cannot move under '" + newParent.Path() + "'.");
    }
    // Measured before Detach, while the old parent still counts.
    const Affine before = LocalToCanvas();
    const Vec2 size = Size();
    const float rotation = WorldRotation();
    Detach();
    Attach(newParent);
    if (keepOnCanvas) {
        const Affine local = newParent.LocalToCanvas().Inverse() * before;
        SetSize(size);
        SetWorldRotation(rotation);
        // A length has no sign, so the present scale supplies it and a mirrored object stays
        // mirrored. With x scale -1, moving from a parent scaled by 2 to one scaled by 1 gives
        // length 2 and so -2.
        SetLocalScale({std::copysign(local.xAxis.Length(), m_Scale.x), std::copysign(local.yAxis.Length(), m_Scale.y)});
        SetLocalPosition(local.origin);
    }
    // Activity is compared only after the move, so going from one active parent to another
    // disables nothing.
    RefreshActivity();
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsBelow(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        std::erase(siblings, this);
        // The object is already erased, so the count is one lower and stands for the end. Among
        // three siblings, index 5 becomes 2.
        siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), this);
        m_Parent->NotifyLayoutInvalid();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(m_Parent ? m_Parent->ChildCount() : 0);
}

SceneObject* SceneObject::Find(std::string_view pathEnding) const {
    // Starts at the children, so this object is no match itself, but its name may lead the path.
    const auto matches = SearchByLevel(m_Children, pathEnding, *this);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<SceneObject*> SceneObject::FindNearest(std::string_view pathEnding) {
    return SearchByLevel({this}, pathEnding, *this);
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) {
    std::vector<SceneObject*> objects;
    Collect(*this, includeInactive, objects);
    return objects;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    // Stored, and given its object, before any hook runs, so that the hooks can use both. The
    // reference stays good if a hook adds components and the vector grows.
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    added.CreateIfDue();
    added.SyncRunning();
    InvalidateLayout();
    return added;
}

void SceneObject::InvalidateLayout() {
    NotifyLayoutInvalid();
    if (m_Parent) {
        m_Parent->NotifyLayoutInvalid();
    }
}

void SceneObject::Attach(SceneObject& parent) {
    m_Parent = &parent;
    parent.m_Children.push_back(this);
    Resized();
}

void SceneObject::Detach() {
    if (SceneObject* parent = std::exchange(m_Parent, nullptr)) {
        std::erase(parent->m_Children, this);
        parent->NotifyLayoutInvalid();
    }
}

void SceneObject::Release(Component& component) {
    const auto slot = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    // The component must belong to this object. The Scene keeps it in memory, as one of its own
    // hooks may still be running.
    Scene::Current().Bury(std::move(*slot));
    m_Components.erase(slot);
    InvalidateLayout();
}

void SceneObject::NotifyLayoutInvalid() {
    // The hooks run inside a loop over the live list, so they must not add or remove components
    // here.
    for (const auto& component : m_Components) {
        component->OnLayoutInvalid();
    }
}

void SceneObject::RefreshActivity() {
    // All flags first, then the hooks: each of those looks at the flags afresh, as an earlier hook may change them.
    std::vector<Component*> affected;
    // These raw pointers outlast the hooks below, since destroyed components stay in memory until
    // Scene::FreeDestroyed.
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        component->SyncRunning();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // An unchanged flag ends the walk, because everything below derives from it. When a parent
    // wakes, a child that is inactive by itself stays false and its subtree is not visited.
    if (std::exchange(m_ActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : m_Components) {
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (SceneObject* child : m_Children) {
        child->SpreadActivity(affected);
    }
}

}  // namespace kelvario

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace kelvario {

struct Markup;

// A node of the scene: a named rectangle with components and children. The scene owns it. A pointer or a reference
// to it is good until the end of the frame; whoever keeps it longer holds a Handle.
class SceneObject final : public Tracked, public Transform {
public:
    // Without a parent it goes under the scene's root.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool active = true);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Runs the hooks and detaches at once; the memory is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // The names from below the root down to this one, joined by '/'.
    std::string Path() const;

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return m_Parent; }

    // Becomes the last child. It keeps its anchored values, or with `keepOnCanvas` its place and size on the screen.
    void SetParent(SceneObject* parent, bool keepOnCanvas = false);

    // Also true of the object itself.
    bool IsBelow(const SceneObject& ancestor) const;

    // Back to front. Copy the list before a loop that adds, moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The nearest descendant whose path ends in these names ("Row/Label"; levels may be skipped), or null.
    SceneObject* Find(std::string_view pathEnding) const;

    // Every nearest match, this object included: more than one means that the ending is ambiguous.
    std::vector<SceneObject*> FindNearest(std::string_view pathEnding);

    // This object and its descendants, parents before their children.
    std::vector<SceneObject*> Subtree(bool includeInactive = true);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // T may be an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !m_Parent ? found : m_Parent->GetComponentInParent<T>();
    }

    // These two include the object itself, whether it is active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(includeInactive)) {
            for (const auto& component : object->m_Components) {
                if (T* found = dynamic_cast<T*>(component.get())) {
                    all.push_back(found);
                }
            }
        }
        return all;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        const std::vector<T*> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Tells the components here and on the parent that what they lay out has changed.
    void InvalidateLayout();

    // The template element that this object was made from, if any.
    const std::shared_ptr<const Markup>& Source() const { return m_Source; }
    void SetSource(std::shared_ptr<const Markup> source) { m_Source = std::move(source); }

private:
    friend class Component;
    friend class Scene;
    explicit SceneObject(std::string name) : m_Name(std::move(name)) {}

    void Attach(SceneObject& parent);
    void Detach();
    void Release(Component& component);
    void NotifyLayoutInvalid();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::shared_ptr<const Markup> m_Source;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
};

}  // namespace kelvario

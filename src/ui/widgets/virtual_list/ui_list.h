#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kelvario {

class ScrollView;
class VirtualLayoutGroup;

// A scrolling list of any length of which only the rows in view exist as objects. It stands, with a virtual layout
// group, on the content of a scroll view. Its owner listens to OnItemCreated, calls InitListView, and fills each row
// from its index. Template attributes: row (a hidden prototype outside the list), PreferredWidth, PreferredHeight, and
// rows: an object that spans the list exactly and holds the row objects. Rows that are filled there do not make the
// whole list lay itself out again, which a long list would feel at every row that scrolls in.
class UIList final : public Component {
public:
    Signal<int, SceneObject&> OnItemCreated;
    Signal<int> OnItemHided;

    ScrollView* ScrollRect() const { return m_ScrollRect.Get(); }
    VirtualLayoutGroup* VirtualLayout() const { return m_VirtualLayout.Get(); }

    void InitListView(int len);

    // Without a layout group the list is a plain container, and this drops the children from index `len` on.
    void Refresh(int len);

    // Destroys every row; the records stay, but no row comes back until the list is filled or refreshed again.
    void Clean();

    // Null for a row that is out of view.
    SceneObject* GetItem(int index) const;
    std::vector<SceneObject*> GetAllItem() const;

    // The oldest pooled row, else a new one; null without a prototype.
    SceneObject* CreateItem();
    void Dispose(SceneObject& row, bool destroy);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override { SetUp(); }
    void LateUpdate() override;
    void SetUp();
    void MeasureRow();
    void OnContentMoved(Vec2 normalizedPosition);
    void UpdateVisibility();
    void Show(int index);
    void Hide(int index);
    SceneObject& RowParent() const { return m_RowParent ? *m_RowParent : Object(); }

    Handle<SceneObject> m_RowTemplate;
    Handle<SceneObject> m_RowParent;
    Handle<ScrollView> m_ScrollRect;
    Handle<VirtualLayoutGroup> m_VirtualLayout;
    float PreferredWidth = 0.0f;
    float PreferredHeight = 0.0f;
    std::map<int, Handle<SceneObject>> mVisibleItems;
    std::deque<Handle<SceneObject>> _unusedObj;
    Vec2 mPrevPos;
    Vec2 mPrevSize;
    bool mLayoutChange = false;
    bool m_IsCleaned = false;  // a later layout pass or scroll must not bring the destroyed rows back
    bool m_IsSetUp = false;
};

// The shortest use of a list: it shows `InitCount` rows as they come.
class ExampleTest final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    int InitCount = 20;
};

}  // namespace kelvario

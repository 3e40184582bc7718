/*
 * Keeps scene rows only for those records of a long list that lie in the viewport. InitListView
 * sets up once, clears the old rows, has the layout make its records and calls Refresh. Scrolling
 * and layout changes just raise a flag, which LateUpdate turns into a single UpdateVisibility;
 * that hides rows which left and shows those which entered, passing row objects through a pool.
 * Without a virtual layout, rows are plain children found by child index. ExampleTest fills the
 * list on its own object at start.
 */
#include "ui/widgets/virtual_list/ui_list.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/ui/scroll_view.h"
#include "ui/widgets/virtual_list/virtual_layout_group.h"

namespace kelvario {
namespace {

constexpr float kSmallestChange = 0.1f;

bool Differs(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) > kSmallestChange;
}

// The viewport in the frame of the records, whose origin is the list's top left corner.
Rect ViewOf(const SceneObject& list, const SceneObject& viewport) {
    const Rect view = list.LocalToAncestor(viewport).Inverse().Apply(viewport.LocalRect());
    // The top is max.y, so records lie at y below zero: in a list from y = -200 to 200, a view
    // from 100 to 200 becomes -100 to 0.
    const Vec2 topLeft{list.LocalRect().min.x, list.LocalRect().max.y};
    return {view.min - topLeft, view.max - topLeft};
}

}  // namespace

KV_REGISTER_COMPONENT(UIList);
KV_REGISTER_COMPONENT(ExampleTest);

void UIList::InitListView(int len) {
    // A list on a hidden tab may be filled before it was ever active.
    SetUp();
    Clean();
    if (m_VirtualLayout) {
        m_VirtualLayout->InitChildren(len, PreferredWidth, PreferredHeight);
    }
    // With no rows m_IsCleaned stays set, so LateUpdate ignores layout changes.
    if (len > 0) {
        Refresh(len);
    }
}

void UIList::Refresh(int len) {
    m_IsCleaned = false;
    if (m_VirtualLayout) {
        UpdateVisibility();
        return;
    }
    // Ends only if Destroy takes the row out of the children at once.
    while (RowParent().ChildCount() > std::max(len, 0)) {
        RowParent().Children().back()->Destroy();
    }
}

void UIList::Clean() {
    // The map is emptied before the loop, so a Hide called back from the layout would find
    // nothing. Show fills the map and is reached only with a virtual layout, so the pointer is set
    // whenever there are entries.
    for (const auto& [index, row] : std::exchange(mVisibleItems, {})) {
        m_VirtualLayout->UnBindChild(index);
    }
    // Pooled rows were created under the row parent and go with its children, so their handles are
    // dropped too.
    _unusedObj.clear();
    RowParent().DestroyChildren();
    m_IsCleaned = true;
}

SceneObject* UIList::GetItem(int index) const {
    if (m_VirtualLayout) {
        const auto found = mVisibleItems.find(index);
        return found == mVisibleItems.end() ? nullptr : found->second.Get();
    }
    if (index < 0 || index >= RowParent().ChildCount()) {
        Log::Warning("index out of bound:{},child count:{}", index, RowParent().ChildCount());
        return nullptr;
    }
    return &RowParent().Child(index);
}

std::vector<SceneObject*> UIList::GetAllItem() const {
    std::vector<SceneObject*> rows;
    for (const auto& [index, row] : mVisibleItems) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}

SceneObject* UIList::CreateItem() {
    while (!_unusedObj.empty()) {
        // A pooled row may have been destroyed since; its handle is then dropped and the next one
        // tried. A reused row still has the scale 0 from Hide, which Show resets.
        SceneObject* pooled = _unusedObj.front().Get();
        _unusedObj.pop_front();
        if (pooled) {
            return pooled;
        }
    }
    if (!m_RowTemplate) {
        return nullptr;
    }
    SceneObject& row = Instantiate(*m_RowTemplate, &RowParent());
    if (auto* element = row.GetComponent<LayoutElement>()) {
        // A preset above zero wins on its axis; otherwise the template's own preferred size stays.
        element->SetPreferredSize({PreferredWidth > 0.0f ? PreferredWidth : element->PreferredSize(kHorizontal),
                                   PreferredHeight > 0.0f ? PreferredHeight : element->PreferredSize(kVertical)});
    }
    if (PreferredWidth > 0.0f || PreferredHeight > 0.0f) {
        row.SetSizeDelta({PreferredWidth, PreferredHeight});
    }
    row.SetActive(true);
    return &row;
}

void UIList::Dispose(SceneObject& row, bool destroy) {
    if (destroy) {
        row.Destroy();
    } else {
        _unusedObj.emplace_back(row);
    }
}

void UIList::Bind(Fields& fields) {
    fields.Optional("row", m_RowTemplate);
    fields.Optional("rows", m_RowParent);
    KV_FIELD(fields, PreferredWidth);
    KV_FIELD(fields, PreferredHeight);
}

void UIList::LateUpdate() {
    // The flag is cleared even while the list is clean, so a change reported then is dropped.
    if (std::exchange(mLayoutChange, false) && !m_IsCleaned) {
        UpdateVisibility();
    }
}

void UIList::SetUp() {
    // InitListView may run many times, but the callbacks and the scroll handler are to be
    // connected once.
    if (std::exchange(m_IsSetUp, true)) {
        return;
    }
    m_ScrollRect = Object().GetComponentInParent<ScrollView>();
    m_VirtualLayout = Object().GetComponent<VirtualLayoutGroup>();
    if (m_VirtualLayout) {
        m_VirtualLayout->SetCallback([this](int index, SceneObject*) { Hide(index); },
                                     [this] { mLayoutChange = true; });
    }
    if (m_VirtualLayout && m_ScrollRect) {
        m_ScrollRect->onValueChanged.Connect(this, &UIList::OnContentMoved);
    }
    // Runs with both sizes unset, so CreateItem leaves the sample row at its template's size for
    // measuring.
    if (PreferredWidth <= 0.0f && PreferredHeight <= 0.0f) {
        MeasureRow();
    }
}

void UIList::MeasureRow() {
    if (SceneObject* row = CreateItem()) {
        const auto measure = [row](std::size_t axis) {
            const float preferred = LayoutElementUtil::GetPreferredSize(row, axis);
            return preferred >= 0.0f ? preferred : row->SizeDelta()[axis];
        };
        PreferredWidth = measure(kHorizontal);
        PreferredHeight = measure(kVertical);
        row->Destroy();
    }
}

void UIList::OnContentMoved(Vec2) {
    const SceneObject& content = *m_ScrollRect->Content();
    // The stored state moves on only when the threshold is passed, so slow scrolling adds up: of
    // two steps of 0.06 along one axis, the second triggers with 0.12.
    if (Differs(content.AnchoredPosition(), mPrevPos) || Differs(content.SizeDelta(), mPrevSize)) {
        mPrevPos = content.AnchoredPosition();
        mPrevSize = content.SizeDelta();
        mLayoutChange = true;
    }
}

void UIList::UpdateVisibility() {
    if (!m_ScrollRect || !m_ScrollRect->Content() || !m_VirtualLayout) {
        return;
    }
    const Rect view = ViewOf(Object(), m_ScrollRect->Viewport());
    const std::vector<VirtualChild>& records = m_VirtualLayout->Children();
    const auto isInView = [&](int index) {
        // An index past the records counts as out of view, so rows are hidden when the list gets
        // shorter.
        return index < std::ssize(records) && !records[index].GetRect().Intersection(view).IsEmpty();
    };
    // Hiding comes first, so that the rows which leave are there to be used for those which enter.
    while (!mVisibleItems.empty() && !isInView(mVisibleItems.rbegin()->first)) {
        Hide(mVisibleItems.rbegin()->first);
    }
    // Only the two ends are tested, which relies on the visible indexes forming one run. Hide
    // takes its entry out of the map, so both loops end.
    while (!mVisibleItems.empty() && !isInView(mVisibleItems.begin()->first)) {
        Hide(mVisibleItems.begin()->first);
    }
    // A stacking layout keeps its records in order, so those in view are found without looking at the others.
    const auto [first, last] =
        m_VirtualLayout->RecordsAcross(view).value_or(std::pair{0, static_cast<int>(records.size())});
    // The end is exclusive. When the layout gives no range, the whole list of records is tested.
    for (int index = first; index < last; ++index) {
        if (isInView(index)) {
            Show(index);
        }
    }
}

void UIList::Show(int index) {
    if (mVisibleItems.contains(index)) {
        return;
    }
    SceneObject* row = CreateItem();
    if (!row) {
        Log::Error("can not create item{}", index);
        return;
    }
    row->SetLocalScale(1.0f);
    m_VirtualLayout->BindChild(index, *row);
    mVisibleItems.emplace(index, row);
    // Emitted last, so that a listener finds the row bound and GetItem already returns it.
    OnItemCreated.Emit(index, *row);
}

void UIList::Hide(int index) {
    // Taken out first, so that if unbinding calls back into Hide, the inner call returns at once.
    const auto visible = mVisibleItems.extract(index);
    if (!visible) {
        return;
    }
    if (SceneObject* row = visible.mapped().Get()) {
        m_VirtualLayout->UnBindChild(index);
        // Left in its old place it would show through the row that is bound there next.
        row->SetLocalScale(0.0f);
        Dispose(*row, false);
    }
    // Emitted even if the row object itself was already destroyed.
    OnItemHided.Emit(index);
}

void ExampleTest::Bind(Fields& fields) {
    KV_FIELD(fields, InitCount);
}

void ExampleTest::OnStart() {
    Handle<UIList>(Object().GetComponent<UIList>())->InitListView(InitCount);
}

}  // namespace kelvario

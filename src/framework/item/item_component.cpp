/*
 * Supplies the default helpers and connects ItemManager to the scene. OnStart first turns the
 * manager's reports into events, then passes on the resource and pool managers and the item
 * helper, and adds the configured groups last. After that, a report is copied into a pooled event
 * and fired through the event component.
 */
#include "framework/item/item_component.h"

#include "engine/scene/object_template.h"
#include "framework/base/base_component.h"
#include "framework/base/framework.h"
#include "framework/base/helper_factory.h"
#include "framework/event/event_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/resource/resource_component.h"

namespace kelvario {
namespace {

class DefaultItemGroupHelper final : public ItemGroupHelperBase {};

// Puts each item under the object of its group.
class DefaultItemHelper final : public ItemHelperBase {
public:
    SceneObject& InstantiateItem(const ObjectTemplate& itemAsset) override { return Instantiate(itemAsset, &Object()); }

    Item* CreateItem(SceneObject& itemInstance, ItemGroup& itemGroup, const std::any& /*userData*/) override {
        if (!itemInstance.IsAlive()) {
            Log::Error("Item instance is invalid.");
            return nullptr;
        }
        // The instance moves under its group's helper each time an item is made from it, so a
        // reused one returns there too.
        itemInstance.SetParent(&itemGroup.Helper().Object());
        // A reused instance keeps the Item it has, with the group and logic recorded in it;
        // Item::OnInit relies on that.
        return &itemInstance.GetOrAddComponent<Item>();
    }

    void ReleaseItem(SceneObject& itemInstance) override { itemInstance.Destroy(); }

private:
    void OnStart() override {
        if (!Framework::GetComponent<ResourceComponent>()) {
            Log::Fatal("Resource component is invalid.");
        }
    }
};

}  // namespace

// These two class names are also the default values of the helper type names in ItemComponent, so
// a rename has to change both places.
KV_REGISTER_COMPONENT(DefaultItemGroupHelper);
KV_REGISTER_COMPONENT(DefaultItemHelper);

bool ItemComponent::AddItemGroup(const std::string& itemGroupName, const ObjectPool::Settings& instanceSettings) {
    // Tested before the helper is created, so a repeated name leaves no extra helper object in the
    // scene.
    if (HasItemGroup(itemGroupName)) {
        return false;
    }
    // The helper is placed under m_InstanceRoot, so a group can be added only once that is set, by
    // the scene or by OnStart.
    auto* helper = CreateHelper(m_ItemGroupHelperTypeName, m_CustomItemGroupHelper,
                                fmt::format("Item Group - {0}", itemGroupName), *m_InstanceRoot);
    if (!helper) {
        Log::Error("Can not create item group helper.");
        return false;
    }
    // The qualified name is needed, because the method of this class hides the one in the base.
    return ItemManager::AddItemGroup(itemGroupName, instanceSettings, helper);
}

void ItemComponent::SetItemInstanceLocked(const Item& item, bool locked) {
    // The item must have been initialized as a new instance before, since its group pointer is
    // null until then.
    item.ItemGroup()->SetItemInstanceLocked(item.Object(), locked);
}

void ItemComponent::SetInstancePriority(const Item& item, int priority) {
    item.ItemGroup()->SetItemInstancePriority(item.Object(), priority);
}

template <typename Event>
void ItemComponent::RaiseAsEvents(Signal<const Event&>& reports) {
    reports.Connect(this, [this](const Event& report) {
        Pooled<Event> event = Event::Create();
        *event = report;
        // Reports with a logic type still carry the ShowItemInfo record as user data. Listeners
        // get its two parts instead: the logic class and the data that the caller passed. Other
        // events keep their user data as reported.
        if constexpr (requires { event->ItemLogicType; }) {
            const ShowItemInfo info = ShowItemInfo::From(report.UserData);
            event->ItemLogicType = info.m_ItemLogicType;
            event->UserData = info.m_UserData;
        }
        Framework::Require<EventComponent>().Fire(this, std::move(event));
    });
}

// Without a base component, an event component or an item helper the start ends early, and no
// configured group is added.
void ItemComponent::OnStart() {
    if (!Framework::GetComponent<BaseComponent>()) {
        Log::Fatal("Base component is invalid.");
        return;
    }
    if (!Framework::GetComponent<EventComponent>()) {
        Log::Fatal("Event component is invalid.");
        return;
    }
    RaiseAsEvents(ShowItemSuccess);
    RaiseAsEvents(ShowItemFailure);
    RaiseAsEvents(HideItemComplete);
    if (m_EnableShowItemUpdateEvent) {
        RaiseAsEvents(ShowItemUpdate);
    }
    if (m_EnableShowItemDependencyAssetEvent) {
        RaiseAsEvents(ShowItemDependencyAsset);
    }
    SetResourceManager(Framework::GetComponent<ResourceComponent>());
    SetObjectPoolManager(Framework::GetComponent<ObjectPoolComponent>());

    ItemHelperBase* helper = CreateHelper(m_ItemHelperTypeName, m_CustomItemHelper, "Item Helper", Object());
    if (!helper) {
        Log::Error("Can not create item helper.");
        return;
    }
    SetItemHelper(helper);
    // A root that the scene has set is kept.
    if (!m_InstanceRoot) {
        m_InstanceRoot = SceneObject::Create("Item Instances", &Object());
    }
    // Comes last because each group needs the root from above. The result is not used, so a group
    // that is refused does not stop those after it.
    for (const GroupSetup& group : m_ConfiguredGroups) {
        AddItemGroup(group.m_Name, group.m_InstanceSettings);
    }
}

}  // namespace kelvario

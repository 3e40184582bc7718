#pragma once

#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/item/item_manager.h"

namespace kelvario {

class ItemHelperBase : public Component, public IItemHelper {};

// The item module's place in a scene: it gives each item a logic of the caller's class and raises the module's reports
// as queued events. The fields are read at start.
class ItemComponent final : public FrameworkComponent, public ItemManager {
public:
    static constexpr int DefaultPriority = 0;

    struct GroupSetup {
        std::string m_Name;
        ObjectPool::Settings m_InstanceSettings;
    };

    bool m_EnableShowItemUpdateEvent = false;
    bool m_EnableShowItemDependencyAssetEvent = false;
    Handle<SceneObject> m_InstanceRoot;
    std::string m_ItemHelperTypeName = "DefaultItemHelper";
    Handle<ItemHelperBase> m_CustomItemHelper;
    std::string m_ItemGroupHelperTypeName = "DefaultItemGroupHelper";
    Handle<ItemGroupHelperBase> m_CustomItemGroupHelper;
    std::vector<GroupSetup> m_ConfiguredGroups;

    // False when the group exists or its helper cannot be made.
    bool AddItemGroup(const std::string& itemGroupName, const ObjectPool::Settings& instanceSettings = {});

    template <typename Logic>
    void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                  int priority = DefaultPriority, std::any userData = {}) {
        const std::shared_ptr<ShowItemInfo> info = ReferencePool::Acquire<ShowItemInfo>();
        *info = {&typeid(Logic), []() -> std::unique_ptr<Component> { return std::make_unique<Logic>(); },
                 std::move(userData)};
        ItemManager::ShowItem(itemId, itemAssetName, itemGroupName, priority, info);
    }

    void SetItemInstanceLocked(const Item& item, bool locked);
    void SetInstancePriority(const Item& item, int priority);

protected:
    void OnStart() override;

private:
    template <typename Event>
    void RaiseAsEvents(Signal<const Event&>& reports);
};

}  // namespace kelvario

#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/base/framework_module.h"
#include "framework/item/item.h"
#include "framework/item/item_events.h"
#include "framework/item/item_group.h"
#include "framework/pool/object_pool.h"

namespace kelvario {

class ObjectPoolComponent;
class ObjectTemplate;
class ResourceComponent;

// Does the scene work for the ItemManager.
class IItemHelper {
public:
    virtual ~IItemHelper() = default;

    virtual SceneObject& InstantiateItem(const ObjectTemplate& itemAsset) = 0;
    virtual Item* CreateItem(SceneObject& itemInstance, ItemGroup& itemGroup, const std::any& userData) = 0;
    virtual void ReleaseItem(SceneObject& itemInstance) = 0;
};

// Shows pooled scene objects under ids of the caller's choosing. An item is loaded or taken from its group's pool, is
// shown until it is hidden, and returns to the pool in the frame after that. Misuse throws a FrameworkError; a failure
// to load or to show is reported, or thrown when nobody listens.
class ItemManager : public FrameworkModule, public ItemList {
public:
    enum class ItemStatus : std::uint8_t {
        Unknown,
        WillInit,
        Inited,
        WillShow,
        Showed,
        WillHide,
        Hidden,
        WillRecycle,
        Recycled,
    };

    Signal<const ShowItemSuccessEventArgs&> ShowItemSuccess;
    Signal<const ShowItemFailureEventArgs&> ShowItemFailure;
    Signal<const ShowItemUpdateEventArgs&> ShowItemUpdate;
    Signal<const ShowItemDependencyAssetEventArgs&> ShowItemDependencyAsset;
    Signal<const HideItemCompleteEventArgs&> HideItemComplete;

    void SetObjectPoolManager(ObjectPoolComponent* objectPoolManager);
    void SetResourceManager(ResourceComponent* resourceManager);
    void SetItemHelper(IItemHelper* itemHelper);

    int ItemGroupCount() const { return static_cast<int>(m_ItemGroups.size()); }
    bool HasItemGroup(const std::string& itemGroupName) const { return GetItemGroup(itemGroupName) != nullptr; }
    ItemGroup* GetItemGroup(const std::string& itemGroupName) const;
    std::vector<ItemGroup*> GetAllItemGroups() const;

    // False when the name is taken.
    bool AddItemGroup(const std::string& itemGroupName, const ObjectPool::Settings& instanceSettings,
                      ItemGroupHelperBase* itemGroupHelper);

    std::vector<Item*> GetAllLoadedItems() const { return GetAllItems(); }
    std::vector<int> GetAllLoadingItemIds() const;
    bool IsLoadingItem(int itemId) const { return m_ItemsBeingLoaded.contains(itemId); }
    bool IsValidItem(const Item* item) const { return item && GetItem(item->Id()) == item; }
    ItemStatus StatusOf(const Item& item) const;

    void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName, int priority = 0,
                  std::any userData = {});

    // An item that is still loading is dropped without a report.
    void HideItem(int itemId, const std::any& userData = {});
    void HideItem(const Item* item, const std::any& userData = {});
    void HideAllLoadedItems(const std::any& userData = {});
    void HideAllLoadingItems() { m_ItemsBeingLoaded.clear(); }

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    struct Request {
        int itemId;
        std::string assetName;
        ItemGroup* group;
        std::any userData;
    };

    void Load(const Request& request, int priority);
    void ReportDependencies(const Request& request, const ObjectTemplate& asset) const;
    void ShowNewInstance(const Request& request, const ObjectTemplate& asset, float duration);
    void InternalShowItem(const Request& request, SceneObject& instance, bool isNewInstance, float duration);
    void InternalHideItem(Item& item, const std::any& userData);
    void ReportFailure(const Request& request, const std::string& errorMessage) const;

    std::map<std::string, std::unique_ptr<ItemGroup>> m_ItemGroups;
    std::map<const Item*, ItemStatus> m_ItemInfos;

    // A load is bound to its entry here, so it ends with it.
    std::map<int, Lifetime> m_ItemsBeingLoaded;
    std::vector<Handle<Item>> m_RecycleQueue;
    ObjectPoolComponent* m_ObjectPoolManager = nullptr;
    ResourceComponent* m_ResourceManager = nullptr;
    IItemHelper* m_ItemHelper = nullptr;
    bool m_IsShutdown = false;
};

}  // namespace kelvario

/*
 * Shows items and takes them back, keeping a status for each from its creation until it is
 * recycled. ShowItem either reuses an idle instance from the group's pool at once or starts a load
 * whose success callback makes a new instance; both paths meet in InternalShowItem. Hiding takes
 * the item off the lists and queues it, and the next UpdateModule recycles it and gives its
 * instance back to the pool. The resource manager and the helper must be set before ShowItem, and
 * the object pool manager before AddItemGroup.
 */
#include "framework/item/item_manager.h"

#include <set>
#include <utility>

#include "engine/core/markup.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/base/framework_error.h"
#include "framework/pool/object_pool_component.h"
#include "framework/resource/resource_component.h"

namespace kelvario {
namespace {

// Sends a released instance to the helper's ReleaseItem in place of the base's Destroy, unless the
// scene object is already gone. It holds a plain reference, so the helper must outlive the pooled
// objects.
class ItemInstanceObject final : public ObjectBase {
public:
    ItemInstanceObject(std::string name, SceneObject& instance, IItemHelper& helper)
        : ObjectBase(std::move(name), instance), m_ItemHelper(helper) {}

    void Release(bool /*isShutdown*/) override {
        if (SceneObject* instance = Target()) {
            m_ItemHelper.ReleaseItem(*instance);
        }
    }

private:
    IItemHelper& m_ItemHelper;
};

void CollectFiles(const Markup& element, std::set<std::string>& files) {
    if (element.file) {
        files.insert(*element.file);
    }
    for (const Markup& child : element.children) {
        CollectFiles(child, files);
    }
}

}  // namespace

void ItemManager::SetObjectPoolManager(ObjectPoolComponent* objectPoolManager) {
    m_ObjectPoolManager = &NotNull(objectPoolManager, "Object pool manager is invalid.");
}

void ItemManager::SetResourceManager(ResourceComponent* resourceManager) {
    m_ResourceManager = &NotNull(resourceManager, "Resource manager is invalid.");
}

void ItemManager::SetItemHelper(IItemHelper* itemHelper) {
    m_ItemHelper = &NotNull(itemHelper, "Item helper is invalid.");
}

ItemGroup* ItemManager::GetItemGroup(const std::string& itemGroupName) const {
    if (itemGroupName.empty()) {
        throw FrameworkError("Item group name is invalid.");
    }
    const auto found = m_ItemGroups.find(itemGroupName);
    return found == m_ItemGroups.end() ? nullptr : found->second.get();
}

std::vector<ItemGroup*> ItemManager::GetAllItemGroups() const {
    std::vector<ItemGroup*> groups;
    for (const auto& [name, group] : m_ItemGroups) {
        groups.push_back(group.get());
    }
    return groups;
}

bool ItemManager::AddItemGroup(const std::string& itemGroupName, const ObjectPool::Settings& instanceSettings,
                               ItemGroupHelperBase* itemGroupHelper) {
    // An empty name throws in this lookup. The helper and the pool manager are checked even when
    // the name turns out to be taken.
    const bool exists = HasItemGroup(itemGroupName);
    ItemGroupHelperBase& helper = NotNull(itemGroupHelper, "Item group helper is invalid.");
    ObjectPoolComponent& pools = NotNull(m_ObjectPoolManager, "You must set object pool manager first.");
    if (!exists) {
        ObjectPool& pool =
            pools.CreateSingleSpawnObjectPool(fmt::format("Item Instance Pool ({0})", itemGroupName), instanceSettings);
        m_ItemGroups[itemGroupName] = std::make_unique<ItemGroup>(itemGroupName, helper, pool);
    }
    return !exists;
}

std::vector<int> ItemManager::GetAllLoadingItemIds() const {
    std::vector<int> ids;
    for (const auto& [itemId, load] : m_ItemsBeingLoaded) {
        ids.push_back(itemId);
    }
    return ids;
}

ItemManager::ItemStatus ItemManager::StatusOf(const Item& item) const {
    const auto found = m_ItemInfos.find(&item);
    return found == m_ItemInfos.end() ? ItemStatus::Unknown : found->second;
}

void ItemManager::ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName, int priority,
                           std::any userData) {
    NotNull(m_ResourceManager, "You must set resource manager first.");
    NotNull(m_ItemHelper, "You must set item helper first.");
    if (itemAssetName.empty()) {
        throw FrameworkError("Item asset name is invalid.");
    }
    // GetItemGroup throws for an empty name but gives null for an unknown one, which is refused
    // below, after the id checks.
    const Request request{itemId, itemAssetName, GetItemGroup(itemGroupName), std::move(userData)};
    // A hidden item is off the list at once, so its id can be shown again before it is recycled.
    // Its instance counts as in use until then, so Spawn does not hand it out.
    if (HasItem(itemId)) {
        throw FrameworkError("Item id '{0}' is already exist.", itemId);
    }
    if (IsLoadingItem(itemId)) {
        throw FrameworkError("Item '{0}' is already being loaded.", itemId);
    }
    if (!request.group) {
        throw FrameworkError("Item group '{0}' is not exist.", itemGroupName);
    }
    if (SceneObject* idle = request.group->InstancePool().Spawn(itemAssetName)) {
        InternalShowItem(request, *idle, false, 0);
    } else {
        Load(request, priority);
    }
}

void ItemManager::HideItem(int itemId, const std::any& userData) {
    if (m_ItemsBeingLoaded.erase(itemId) > 0) {
        return;
    }
    Item* item = GetItem(itemId);
    if (!item) {
        throw FrameworkError("Can not find item '{0}'.", itemId);
    }
    InternalHideItem(*item, userData);
}

void ItemManager::HideItem(const Item* item, const std::any& userData) {
    HideItem(NotNull(item, "Item is invalid.").Id(), userData);
}

void ItemManager::HideAllLoadedItems(const std::any& userData) {
    // Walks a copy, since each hide removes from the list. An item that another one's OnHide has
    // hidden meanwhile is skipped by the status check in InternalHideItem.
    for (Item* item : GetAllItems()) {
        InternalHideItem(*item, userData);
    }
}

void ItemManager::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    // The queue is emptied first, so an item hidden during OnRecycle lands in the new queue and
    // waits for the next frame.
    for (const Handle<Item>& item : std::exchange(m_RecycleQueue, {})) {
        if (item) {
            m_ItemInfos[item.Get()] = ItemStatus::WillRecycle;
            item->OnRecycle();
            m_ItemInfos[item.Get()] = ItemStatus::Recycled;
            // Unspawn may release instances when the pool is over capacity, this one included, and
            // the handle may then be empty. The address is kept only as the key to erase.
            const Item* recycled = item.Get();
            NotNull(item->ItemGroup(), "Item group is invalid.").InstancePool().Unspawn(item->Object());
            m_ItemInfos.erase(recycled);
        }
    }
    for (const ItemGroup* group : GetAllItemGroups()) {
        group->Update(elapseSeconds, realElapseSeconds);
    }
}

void ItemManager::Shutdown() {
    // Set before hiding, so that OnHide is told of the shut-down. The queue is then dropped
    // without recycling, which leaves the instances to the pool's own Shutdown. The groups go last
    // because hiding still needs them.
    m_IsShutdown = true;
    HideAllLoadedItems();
    HideAllLoadingItems();
    m_RecycleQueue.clear();
    m_ItemInfos.clear();
    m_ItemGroups.clear();
}

void ItemManager::Load(const Request& request, int priority) {
    // Creates the entry that marks the id as loading. The load is tied to it, so erasing the
    // entry, as HideItem does, is enough to cancel.
    const Owner load = m_ItemsBeingLoaded[request.itemId];
    LoadAssetCallbacks<ObjectTemplate> callbacks;
    callbacks.update = [this, request](float progress) {
        ShowItemUpdate.Emit(*ShowItemUpdateEventArgs::Create(request.itemId, request.assetName, request.group->Name(),
                                                             progress, request.userData));
    };
    callbacks.success = [this, request, load](const std::shared_ptr<const ObjectTemplate>& asset, float duration) {
        ReportDependencies(request, *asset);
        // A listener of the progress may have hidden the item.
        if (load.IsAlive()) {
            // The entry must go before the item is shown. HideItem tries the loading entries
            // first, so an item hiding itself in OnShow would otherwise only lose its entry and
            // stay shown.
            m_ItemsBeingLoaded.erase(request.itemId);
            ShowNewInstance(request, *asset, duration);
        }
    };
    callbacks.failure = [this, request](LoadResourceStatus status, const std::string& errorMessage) {
        m_ItemsBeingLoaded.erase(request.itemId);
        ReportFailure(request, fmt::format("Load Item failure, asset name '{0}', status '{1}', error message '{2}'.",
                                           request.assetName, ToString(status), errorMessage));
    };
    m_ResourceManager->LoadAsset(load, request.assetName, std::move(callbacks), priority);
}

void ItemManager::ReportDependencies(const Request& request, const ObjectTemplate& asset) const {
    // The set counts a file once however often the template uses it, and the template's own name
    // is taken out. If the tree names a, b, b and itself, two reports follow: a as 1 of 2 and b as
    // 2 of 2.
    std::set<std::string> pieces;
    CollectFiles(*asset.Root(), pieces);
    pieces.erase(request.assetName);
    int loadedCount = 0;
    for (const std::string& piece : pieces) {
        ShowItemDependencyAsset.Emit(*ShowItemDependencyAssetEventArgs::Create(
            request.itemId, request.assetName, request.group->Name(), piece, ++loadedCount,
            static_cast<int>(pieces.size()), request.userData));
    }
}

void ItemManager::ShowNewInstance(const Request& request, const ObjectTemplate& asset, float duration) {
    SceneObject* instance = nullptr;
    try {
        instance = &m_ItemHelper->InstantiateItem(asset);
    } catch (const ContentError& error) {
        ReportFailure(request, error.what());
        return;
    }
    // Registered as in use before it is shown, because the later Unspawn throws for an object that
    // the pool does not know. The asset name is what Spawn matches when ShowItem asks for it
    // again.
    request.group->InstancePool().Register(
        std::make_unique<ItemInstanceObject>(request.assetName, *instance, *m_ItemHelper), true);
    InternalShowItem(request, *instance, true, duration);
}

void ItemManager::InternalShowItem(const Request& request, SceneObject& instance, bool isNewInstance, float duration) {
    try {
        Item& item = NotNull(m_ItemHelper->CreateItem(instance, *request.group, request.userData),
                             "Can not create item in helper.");
        m_ItemInfos[&item] = ItemStatus::WillInit;
        item.OnInit(request.itemId, request.assetName, *request.group, isNewInstance, request.userData);
        m_ItemInfos[&item] = ItemStatus::Inited;
        // Listed after OnInit and before OnShow: during OnShow the item can already be found by
        // its id, which it needs in order to hide itself through HideItem.
        Add(item);
        request.group->Add(item);
        m_ItemInfos[&item] = ItemStatus::WillShow;
        item.OnShow(request.userData);
        // The item may have hidden itself as it was shown.
        if (StatusOf(item) == ItemStatus::WillShow) {
            m_ItemInfos[&item] = ItemStatus::Showed;
        }
        ShowItemSuccess.Emit(*ShowItemSuccessEventArgs::Create(item, duration, request.userData));
    } catch (const std::exception& error) {
        ReportFailure(request, error.what());
    }
}

void ItemManager::InternalHideItem(Item& item, const std::any& userData) {
    // Relies on the order of ItemStatus: everything from WillHide on is already leaving. As
    // WillHide is set before OnHide runs, a second hide from inside OnHide ends here.
    if (StatusOf(item) >= ItemStatus::WillHide) {
        return;
    }
    m_ItemInfos[&item] = ItemStatus::WillHide;
    item.OnHide(m_IsShutdown, userData);
    m_ItemInfos[&item] = ItemStatus::Hidden;

    ItemGroup& group = NotNull(item.ItemGroup(), "Item group is invalid.");
    // The item leaves both lists before the report, so a listener finds the id free and may show
    // it anew.
    if (!group.Remove(item)) {
        throw FrameworkError("Item group '{0}' not exists specified Item '[{1}]{2}'.", group.Name(), item.Id(),
                             item.ItemAssetName());
    }
    if (!Remove(item)) {
        throw FrameworkError("Item info is unmanaged.");
    }
    HideItemComplete.Emit(*HideItemCompleteEventArgs::Create(item.Id(), item.ItemAssetName(), &group, userData));
    m_RecycleQueue.emplace_back(item);
}

void ItemManager::ReportFailure(const Request& request, const std::string& errorMessage) const {
    // With no listener the failure is thrown instead. For a pooled instance it reaches the caller
    // of ShowItem, since that path runs within the call.
    if (ShowItemFailure.IsEmpty()) {
        throw FrameworkError(errorMessage);
    }
    ShowItemFailure.Emit(*ShowItemFailureEventArgs::Create(request.itemId, request.assetName, request.group->Name(),
                                                           errorMessage, request.userData));
}

}  // namespace kelvario

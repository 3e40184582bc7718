/*
 * Searches a list of item handles by id or asset name, and passes instance settings and frame
 * updates on for a group. A handle whose item is gone stays in the list and is passed over, until
 * the next Remove sweeps it out. The results are copies of the list, so it may change while a
 * caller walks one.
 */
#include "framework/item/item_group.h"

#include "framework/base/framework_error.h"
#include "framework/item/item.h"
#include "framework/pool/object_pool.h"

namespace kelvario {

Item* ItemList::GetItem(int itemId) const {
    for (const Handle<Item>& item : m_Items) {
        if (item && item->Id() == itemId) {
            return item.Get();
        }
    }
    return nullptr;
}

Item* ItemList::GetItem(std::string_view itemAssetName) const {
    const std::vector<Item*> items = GetItems(itemAssetName);
    return items.empty() ? nullptr : items.front();
}

std::vector<Item*> ItemList::GetItems(std::string_view itemAssetName) const {
    if (itemAssetName.empty()) {
        throw FrameworkError("Item asset name is invalid.");
    }
    std::vector<Item*> items = GetAllItems();
    std::erase_if(items, [itemAssetName](const Item* item) { return item->ItemAssetName() != itemAssetName; });
    return items;
}

std::vector<Item*> ItemList::GetAllItems() const {
    std::vector<Item*> items;
    for (const Handle<Item>& item : m_Items) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    return items;
}

bool ItemList::Remove(Item& item) {
    std::erase(m_Items, Handle<Item>());
    return std::erase(m_Items, Handle<Item>(item)) > 0;
}

void ItemGroup::SetItemInstanceLocked(const SceneObject& instance, bool locked) {
    m_InstancePool.SetLocked(instance, locked);
}

void ItemGroup::SetItemInstancePriority(const SceneObject& instance, int priority) {
    m_InstancePool.SetPriority(instance, priority);
}

void ItemGroup::Update(float elapseSeconds, float realElapseSeconds) const {
    // A snapshot, because OnUpdate may show or hide items and so change the list.
    for (Item* item : GetAllItems()) {
        // The id is looked up again, since an earlier item's OnUpdate may have hidden this one.
        if (GetItem(item->Id()) == item) {
            item->OnUpdate(elapseSeconds, realElapseSeconds);
        }
    }
}

}  // namespace kelvario

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace kelvario {

class Item;
class ObjectPool;

// The scene side of an item group: the items of the group are children of its object.
class ItemGroupHelperBase : public Component {};

// A list of shown items and the questions that can be asked of it. An empty asset name throws.
class ItemList {
public:
    int ItemCount() const { return static_cast<int>(GetAllItems().size()); }
    bool HasItem(int itemId) const { return GetItem(itemId) != nullptr; }
    bool HasItem(std::string_view itemAssetName) const { return GetItem(itemAssetName) != nullptr; }
    Item* GetItem(int itemId) const;
    Item* GetItem(std::string_view itemAssetName) const;

    // In the order in which they were shown.
    std::vector<Item*> GetItems(std::string_view itemAssetName) const;
    std::vector<Item*> GetAllItems() const;

private:
    friend class ItemManager;

    void Add(Item& item) { m_Items.emplace_back(item); }
    bool Remove(Item& item);

    std::vector<Handle<Item>> m_Items;
};

// Items that share a parent in the scene and a pool of instances.
class ItemGroup : public ItemList {
public:
    ItemGroup(std::string name, ItemGroupHelperBase& helper, ObjectPool& instancePool)
        : m_Name(std::move(name)), m_ItemGroupHelper(helper), m_InstancePool(instancePool) {}

    const std::string& Name() const { return m_Name; }
    ItemGroupHelperBase& Helper() const { return *m_ItemGroupHelper; }

    // Its settings are the auto-release interval, capacity, expire time and priority of the instances.
    ObjectPool& InstancePool() const { return m_InstancePool; }

    void SetItemInstanceLocked(const SceneObject& instance, bool locked);
    void SetItemInstancePriority(const SceneObject& instance, int priority);

    // An item hidden during the pass is skipped.
    void Update(float elapseSeconds, float realElapseSeconds) const;

private:
    std::string m_Name;
    Handle<ItemGroupHelperBase> m_ItemGroupHelper;
    ObjectPool& m_InstancePool;
};

}  // namespace kelvario

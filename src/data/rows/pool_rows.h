#pragma once

#include "data/rows/data_row.h"

namespace kelvario {

// A pooled world object. No data module loads the tables of this file yet.
struct DREntity : DataRow<DREntity> {
    int Id = 0;
    std::string Name;
    int AssetId = 0;
    int EntityGroupId = 0;

    KV_ROW_COLUMNS(Entity, Id, Name, AssetId, EntityGroupId)
};

// Entities that share a pool.
struct DREntityGroup : DataRow<DREntityGroup> {
    int Id = 0;
    std::string Name;
    int PoolParamId = 0;

    KV_ROW_COLUMNS(EntityGroup, Id, Name, PoolParamId)
};

// A pooled list item.
struct DRItem : DataRow<DRItem> {
    int Id = 0;
    std::string Name;
    int AssetId = 0;
    int ItemGroupId = 0;

    KV_ROW_COLUMNS(Item, Id, Name, AssetId, ItemGroupId)
};

// List items that share a pool.
struct DRItemGroup : DataRow<DRItemGroup> {
    int Id = 0;
    std::string Name;
    int PoolParamId = 0;

    KV_ROW_COLUMNS(ItemGroup, Id, Name, PoolParamId)
};

// How a pool keeps its instances.
struct DRPoolParam : DataRow<DRPoolParam> {
    int Id = 0;
    std::string GroupName;
    float InstanceAutoReleaseInterval = 0;
    int InstanceCapacity = 0;
    float InstanceExpireTime = 0;
    int InstancePriority = 0;

    KV_ROW_COLUMNS(PoolParam, Id, GroupName, InstanceAutoReleaseInterval, InstanceCapacity, InstanceExpireTime,
                   InstancePriority)
};

}  // namespace kelvario

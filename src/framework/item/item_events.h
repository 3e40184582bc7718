#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "engine/core/handle.h"
#include "framework/event/game_event_args.h"

// The reports of the item module. The ItemManager hands them to its listeners at once; the ItemComponent queues them
// as events, with the class of the item's logic filled in and the caller's own user data.

namespace kelvario {

class Item;
class ItemGroup;

struct ShowItemSuccessEventArgs : GameEvent<ShowItemSuccessEventArgs> {
    Handle<kelvario::Item> Item{};
    float Duration{};  // seconds of loading; 0 from the pool
    std::any UserData{};
    const std::type_info* ItemLogicType{};
};

struct ShowItemFailureEventArgs : GameEvent<ShowItemFailureEventArgs> {
    int ItemId{};
    std::string ItemAssetName{};
    std::string ItemGroupName{};
    std::string ErrorMessage{};
    std::any UserData{};
    const std::type_info* ItemLogicType{};
};

struct ShowItemUpdateEventArgs : GameEvent<ShowItemUpdateEventArgs> {
    int ItemId{};
    std::string ItemAssetName{};
    std::string ItemGroupName{};
    float Progress{};
    std::any UserData{};
    const std::type_info* ItemLogicType{};
};

// One for each shared piece that the item's template takes in.
struct ShowItemDependencyAssetEventArgs : GameEvent<ShowItemDependencyAssetEventArgs> {
    int ItemId{};
    std::string ItemAssetName{};
    std::string ItemGroupName{};
    std::string DependencyAssetName{};
    int LoadedCount{};
    int TotalCount{};
    std::any UserData{};
    const std::type_info* ItemLogicType{};
};

struct HideItemCompleteEventArgs : GameEvent<HideItemCompleteEventArgs> {
    int ItemId{};
    std::string ItemAssetName{};
    kelvario::ItemGroup* ItemGroup{};
    std::any UserData{};
};

}  // namespace kelvario

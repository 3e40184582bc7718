#pragma once

#include <algorithm>

#include "data/data_enums.h"
#include "data/rows/data_row.h"

namespace kelvario {

// A tool that is bought with bullion or won.
struct DRTools : DataRow<DRTools> {
    int Id = 0;
    std::string EnumName;
    std::string Name;
    std::string Des;
    bool IsTimeTool = false;
    int Price = 0;
    int Param = 0;  // minutes of effect, or minutes of idle income paid
    std::string ImageName;
    std::string ToolDes;

    KV_ROW_COLUMNS(Tools, Id, EnumName, Name, Des, IsTimeTool, Price, Param, ImageName, ToolDes)
};

// A kind of chest.
struct DRBox : DataRow<DRBox> {
    int Id = 0;
    std::string BoxEnumName;
    std::string BoxName;
    std::vector<int> Percent;  // weights of Rare, Epic and Legendary
    int RewardCount = 0;       // cards in the chest
    int Price = 0;
    int Level = 0;  // higher chests are opened first
    int Money = 0;  // seconds of idle income paid with each card

    KV_ROW_COLUMNS(Box, Id, BoxEnumName, BoxName, Percent, RewardCount, Price, Level, Money)
};

// A card.
struct DRCollection : DataRow<DRCollection> {
    // Every player's first card.
    static constexpr int kFirstCardId = 20;

    int Id = 0;
    std::string CollectionName;
    int Quality = 0;                   // a TypeOfCollectionQuality
    int Type = 0;                      // a TypeOfCollection
    std::vector<double> BoosterValue;  // the bonus at level 1, 2, ...
    int BoosterType = 0;               // a CardBoosterType
    int AttrIndex = 0;
    std::string Des;
    bool Switch = false;  // the card is in play
    std::string Custom;   // the item that an UpgradeItemUp card raises
    int Sort = 0;

    KV_ROW_COLUMNS(Collection, Id, CollectionName, Quality, Type, BoosterValue, BoosterType, AttrIndex, Des, Switch,
                   Custom, Sort)

    TypeOfCollectionQuality CardQuality() const { return static_cast<TypeOfCollectionQuality>(Quality); }
    TypeOfCollection BuffKind() const { return static_cast<TypeOfCollection>(Type); }
    // A level beyond the values has the last of them.
    double BonusAt(int level) const {
        return level < 1 || BoosterValue.empty()
                   ? 0
                   : BoosterValue[std::min(static_cast<std::size_t>(level), BoosterValue.size()) - 1];
    }
};

// One variant of a piece of the room.
struct DRSpace : DataRow<DRSpace> {
    int Id = 0;
    std::string Name;
    int Category = 0;
    int Level = 0;
    int Price = 0;          // furniture coins; 0 for what is given
    std::string Condition;  // tells the player how to get it

    KV_ROW_COLUMNS(Space, Id, Name, Category, Level, Price, Condition)
};

}  // namespace kelvario

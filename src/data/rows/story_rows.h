#pragma once

#include "data/rows/data_row.h"

namespace kelvario {

// When a story plays.
struct DRStory : DataRow<DRStory> {
    // Values of Type.
    static constexpr int kAtOnce = 1;
    static constexpr int kAtStars = 2;
    static constexpr int kAtItemLevel = 3;
    // The story about the player's first card has no row.
    static constexpr int kCardStoryId = 0;
    static constexpr int kCardStoryHiddenItem = 9;

    int Id = 0;
    int Map = 0;
    int Type = 0;
    std::string Condition;      // a star count, or "item;level"
    std::vector<int> HideItem;  // props that would stand in the way

    KV_ROW_COLUMNS(Story, Id, Map, Type, Condition, HideItem)
};

// One line of a story.
struct DRChat : DataRow<DRChat> {
    // Values of Appearance.
    static constexpr int kShows = 1;
    static constexpr int kSlidesIn = 2;
    static constexpr int kHides = 3;
    static constexpr int kSlidesOut = 4;

    int Id = 0;
    int Order = 0;  // lines of one order are shown together
    int Appearance = 0;
    int CharacterID = 0;
    int PictureID = 0;
    int Position = 0;
    std::string Context;

    KV_ROW_COLUMNS(Chat, Id, Order, Appearance, CharacterID, PictureID, Position, Context)
};

// Somebody who speaks in stories.
struct DRCharacter : DataRow<DRCharacter> {
    int Id = 0;
    std::string Name;

    KV_ROW_COLUMNS(Character, Id, Name)
};

// A viewer's comment.
struct DRBulletScreen : DataRow<DRBulletScreen> {
    int Id = 0;
    int BulletType = 0;
    std::string Content;

    KV_ROW_COLUMNS(BulletScreen, Id, BulletType, Content)
};

// A viewer's name.
struct DRBulletUserName : DataRow<DRBulletUserName> {
    int Id = 0;
    std::string Name;

    KV_ROW_COLUMNS(BulletUserName, Id, Name)
};

}  // namespace kelvario

/*
 * Picks the story to play from the player's progress and stores its id as the current story, which
 * GetStoryHideItem then reads. The card story is tested first and needs no row in the table; the
 * rest come from the rows of the current map.
 */
#include "data/modules/data_story.h"

#include <algorithm>

#include "data/delimited_text.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "ui/ui_extension.h"

namespace kelvario {

namespace {

bool IsCardStoryDue() {
    return Player().CurrentMapId() == 1 && !Player().HasPlayedStory(DRStory::kCardStoryId) &&
           UIExtension::IsInMainView() && Player().GetNewOrUpgradeCollectionCount() > 0;
}

bool IsDue(const DRStory& story) {
    if (story.Type == DRStory::kAtStars) {
        const std::optional<int> stars = Numbers::Parse<int>(story.Condition);
        // A condition that is not a number is never due, and so it also holds back the later
        // stories of its map.
        return stars && Player().CurrentStarCount() >= *stars;
    }
    if (story.Type == DRStory::kAtItemLevel) {
        const auto itemAndLevel = DelimitedText::ParsePair(story.Condition, ';');
        return itemAndLevel && Player().GetUpgradeInfoLevelById(itemAndLevel->first) >= itemAndLevel->second;
    }
    return story.Type == DRStory::kAtOnce;
}

}  // namespace

bool DataStory::CanShowStory() const {
    if (IsCardStoryDue()) {
        Player().SetCurStoryId(DRStory::kCardStoryId);
        return true;
    }
    // A map's stories play in their order, so the first unplayed one holds the others back.
    const auto next = std::ranges::find_if(Rows(), [](const auto& story) {
        return story->Map == Player().CurrentMapId() && !Player().HasPlayedStory(story->Id);
    });
    if (next == Rows().end() || !IsDue(**next)) {
        return false;
    }
    // Asking has a side effect: a true answer has already changed the current story.
    Player().SetCurStoryId((*next)->Id);
    return true;
}

std::vector<int> DataStory::GetStoryHideItem() const {
    const RowPtr<DRStory> story = FindRow(Player().CurStoryId());
    return story ? story->HideItem : std::vector{DRStory::kCardStoryHiddenItem};
}

}  // namespace kelvario

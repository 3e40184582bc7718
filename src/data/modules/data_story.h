#pragma once

#include "data/modules/data_base.h"
#include "data/rows/story_rows.h"

namespace kelvario {

// Decides which story is due.
class DataStory final : public TableModule<DRStory> {
public:
    // If one is due, it becomes the current story.
    bool CanShowStory() const;
    std::vector<int> GetStoryHideItem() const;
    int GetStoryCount() const { return static_cast<int>(Rows().size()); }

private:
    std::string TableName() const override { return PerWorld("Story"); }
};

}  // namespace kelvario

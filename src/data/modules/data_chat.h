#pragma once

#include <deque>
#include <optional>
#include "data/modules/data_base.h"
#include "data/rows/story_rows.h"

namespace kelvario {

// One line of a story, as the story screen needs it.
struct ChatModel {
    int characterId = 0;
    int appearance = 0;
    int pictureId = 0;
    int position = 0;
    std::string context;
};

// The lines of the current story.
class DataChat final : public TableModule<DRChat> {
public:
    // Each step holds the lines that are shown together.
    using Steps = std::deque<std::vector<ChatModel>>;

    // Begins to read the chat of the story that is current now.
    void Refresh();
    // None until the preload is ready.
    std::optional<Steps> GetChatInfo();

private:
    std::string TableName() const override;
    void OnPreload() override;
    void OnLoad() override;
};

}  // namespace kelvario

#include "data/modules/data_chat.h"

#include "data/player/user_game_data_component.h"
#include "data/rows/data_table_extension.h"
#include "engine/core/log.h"

namespace kelvario {

std::string DataChat::TableName() const {
    return fmt::format("Chat_{0}", Player().CurStoryId());
}

// The story's id comes from the save. One without a table is a story without lines, and must not stop the start.
void DataChat::OnPreload() {
    if (DataTableExtension::HasTableFile(TableName())) {
        TableModule::OnPreload();
    } else {
        Log::Warning("There is no table {}.", TableName());
    }
}

void DataChat::OnLoad() {
    if (GameComponentCenter::DataTable->HasDataTable<DRChat>()) {
        TableModule::OnLoad();
    }
}

void DataChat::Refresh() {
    Unload();
    Preload();
}

std::optional<DataChat::Steps> DataChat::GetChatInfo() {
    if (!IsPreloadReady()) {
        return std::nullopt;
    }
    if (Table() == nullptr) {
        Load();
    }
    std::map<int, std::vector<ChatModel>> byOrder;
    for (const auto& line : Rows()) {
        byOrder[line->Order].push_back(
            {line->CharacterID, line->Appearance, line->PictureID, line->Position, line->Context});
    }
    Steps steps;
    for (auto& [order, lines] : byOrder) {
        steps.push_back(std::move(lines));
    }
    return steps;
}

}  // namespace kelvario

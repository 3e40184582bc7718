#pragma once

#include "data/modules/data_base.h"
#include "data/rows/story_rows.h"

namespace kelvario {

// The names of those who speak in stories.
class DataCharacter final : public TableModule<DRCharacter> {
public:
    std::string GetCharacterName(int id) const;
};

}  // namespace kelvario

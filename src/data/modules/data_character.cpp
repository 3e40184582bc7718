/*
 * Finds a speaker's name by id; an unknown id is logged and gives an empty text.
 */
#include "data/modules/data_character.h"

#include "engine/core/log.h"

namespace kelvario {

std::string DataCharacter::GetCharacterName(int id) const {
    if (const RowPtr<DRCharacter> character = FindRow(id)) {
        return character->Name;
    }
    Log::Error("Nonexistent character id!");
    return "";
}

}  // namespace kelvario

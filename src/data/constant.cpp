/*
 * Joins a base text, the active world's suffix and an id into one key.
 */
#include "data/constant.h"

#include "data/player/user_game_data_component.h"

namespace kelvario {

std::string WorldKey::operator()() const {
    // Until UserGameData is set, Player() is not asked and the normal key is used.
    return GameComponentCenter::UserGameData && Player().IsInEvent() ? InEvent() : InNormal();
}

std::string WorldKey::operator()(int id) const {
    return Constant::KeyWithId((*this)(), id);
}

std::string Constant::KeyWithId(std::string_view key, int id) {
    return std::string(key) + std::to_string(id);
}

}  // namespace kelvario

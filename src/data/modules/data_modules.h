#pragma once

namespace kelvario {

class DataComponent;

// Lists all of the game's data modules with the component, in the order in which they must load.
void AddGameDataModules(DataComponent& component);

}  // namespace kelvario

#pragma once

#include "app/launch_options.h"
#include "engine/engine.h"

namespace kelvario {

// Where the compiled content lies: ../share/kelvario/content from the program's own folder.
std::string ContentFolder();
// Tells the engine so.
void MountContent();

// One run of the whole game, put together: the engine, the content, the data folder, the outside world and the entry
// scene. A window or the play driver then runs its frames. A launch that cannot work throws a std::runtime_error whose
// message is meant for the player.
class Application {
public:
    explicit Application(const LaunchOptions& options);

private:
    Engine m_Engine;
};

}  // namespace kelvario

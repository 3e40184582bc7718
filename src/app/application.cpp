/*
 * Assembles a run of the game in the constructor of Application. The engine is a member, so it
 * exists before the constructor's body sets up the screen, the random seed, the clock, the
 * content, the data folder, the services and at last the scene. The standalone service uses
 * MountContent without an Application.
 */
#include "app/application.h"

#include <stdexcept>

#include "app/entry_scene.h"
#include "app/service_wiring.h"
#include "engine/core/assets.h"
#include "engine/core/clocks.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"

namespace kelvario {
namespace {

void OpenDataFolder(const std::string& path) {
    // The folder comes first, because the log's path is derived from it.
    DataFolder::Open(path.empty() ? DataFolder::DefaultPath() : path);
    Log::OpenFile(DataFolder::PathOf("kelvario.log"));
    Preferences::Open();
}

}  // namespace

std::string ContentFolder() {
    return Files::FolderOf(Files::ProgramFolder()) + "/share/kelvario/content";
}

void MountContent() {
    const std::string folder = ContentFolder();
    Assets::SetRoot("Assets/Kelvario/");
    Assets::Mount(folder);
    // One file that must be there stands for the whole content, so a missing folder ends the
    // launch here with a message.
    if (!Assets::Locate(Assets::Root() + "Configs/LaunchSettings.txt")) {
        throw std::runtime_error("The game's content is missing from " + folder +
                                 ". Please build or install it again.");
    }
}

Application::Application(const LaunchOptions& options) {
    Screen::SetPixelSize(options.width, options.height);
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    if (options.now) {
        WallClock::MakeVirtual(*options.now);
    }
    // The seed and the clock are set by now, and ConnectServices needs them as well as the content
    // and the data folder.
    MountContent();
    OpenDataFolder(options.dataDir);
    ConnectServices(options);
    BuildEntryScene();
}

}  // namespace kelvario

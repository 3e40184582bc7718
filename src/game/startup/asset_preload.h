#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace kelvario {

class IBackgroundSwitcher;

// Loads, once, what the first screen needs at once, and counts the loads. One that fails counts as done: a missing
// picture must not keep the player on the loading view.
class AssetPreload : public Tracked {
public:
    void Preload();
    bool IsFinishAll() const { return _completedCount >= _count; }

    void PreloadSprite(int mapId, const std::string& spriteName);
    void LoadCompleted() { ++_completedCount; }

private:
    // Counts a load, and answers the action that counts it as done.
    std::function<void()> BeginLoad();
    void PreloadTemplate(std::string_view name);
    void PreloadStudio(int mapId);
    void PreloadProp(int mapId, const IBackgroundSwitcher& prop);

    int _count = 0;
    int _completedCount = 0;
};

}  // namespace kelvario

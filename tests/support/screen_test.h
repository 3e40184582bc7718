#pragma once

#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"
#include "play/scene_query.h"
#include "support/rules_test.h"
#include "ui/ui_extension.h"

namespace kelvario {

// The whole game, for tests of its screens. They begin on the main screen, with no story or offer about to cover it.
class ScreenTest : public RulesTest {
protected:
    void SetUp() override;

    // The first visible object that a play target names.
    static SceneObject& Shown(std::string_view target);
    static int CountOf(std::string_view target) { return static_cast<int>(SceneQuery::Match(target).size()); }

    // Keeps the income from moving the money.
    static void FreezeMoneyAt(double money);
    template <typename Change>
    static void Configure(Change change) {
        RemoteConfig config = *RemoteConfigCache::Instance().Config();
        change(config);
        RemoteConfigCache::Instance().ReloadConfig(config);
    }
    // Through the iris, as the player does.
    void MoveToNextMap();
    void WatchAdToTheEnd();

    // False for tests of the stories themselves, which leave those of the maps unseen.
    bool m_SkipsStories = true;
};

}  // namespace kelvario

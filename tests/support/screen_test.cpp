/*
 * Boots the game and removes what could cover the main screen before a test begins. SetUp marks
 * stories and popups as seen, waits for the login, and then takes offers out of the configuration.
 */
#include "support/screen_test.h"

#include "data/constant.h"
#include "framework/setting/setting_component.h"
#include "ui/features/map/map_unlock_view.h"

namespace kelvario {
namespace {

constexpr int kStoriesToSkip = 40;
constexpr double kSecondsToLogIn = 2;
constexpr double kLongestAdSeconds = 5;

}  // namespace

void ScreenTest::SetUp() {
    Boot();
    // Ids 0 to 39 are marked even when m_SkipsStories is false; the flag governs just the further
    // call to SkipStories.
    for (int story = 0; story < kStoriesToSkip; ++story) {
        Player().StoryPlayFinish(story);
    }
    if (m_SkipsStories) {
        SkipStories();
    }
    Store().SetBool(Constant::UserGameData::UserGoldenGunPopup(), true);
    Player().SetIsAlpacaPopup(true);
    Game().Wait(kSecondsToLogIn);
    // Coming after the wait, this edits the configuration that is in force by then.
    Configure([](RemoteConfig& config) {
        config.game_config.activity_config.clear();
        config.game_config.pig_bank_model.reset();
    });
}

SceneObject& ScreenTest::Shown(std::string_view target) {
    const std::vector<SceneObject*> matches = SceneQuery::Match(target);
    if (matches.empty()) {
        throw PlayError(std::string(target) + " is not on the screen");
    }
    return *matches.front();
}

void ScreenTest::FreezeMoneyAt(double money) {
    Player().IsPause = true;
    Player().SetCurrentMoney(money);
}

void ScreenTest::MoveToNextMap() {
    // The cast is unchecked and relies on this form id opening a MapUnlockView.
    static_cast<MapUnlockView&>(Open(EnumUIForm::MapUnlockView)).Claim();
    Game().WaitFor("the iris to open", UIExtension::IsInMainView);
}

void ScreenTest::WatchAdToTheEnd() {
    Game().Wait(kLongestAdSeconds);
}

}  // namespace kelvario

/*
 * Brings the running game into states that would take long to play up to. Configuration and assets
 * are swapped in place, upgrades are bought at a price of zero, and maps and worlds change through
 * the player component. Where the game needs frames to follow, the helper waits on the driver, so
 * the game must have been launched first.
 */
#include "support/rules_test.h"

#include <fmt/core.h>

#include "data/modules/data_story.h"
#include "data/modules/data_ui.h"
#include "data/modules/data_upgrade_item.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"

namespace kelvario {

KV_REGISTER_COMPONENT(PlainForm);

void PlainForm::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    m_UserData = userData;
}

std::vector<std::string> RulesTest::SavedKeysWith(std::string_view part) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Preferences::All()) {
        if (key.find(part) != std::string::npos) {
            keys.push_back(key);
        }
    }
    return keys;
}

void RulesTest::Configure(const std::function<void(GameConfig&)>& change) {
    // The change is made on a copy and takes effect through ReloadConfig. A configuration must
    // already be there to copy.
    RemoteConfig config = *RemoteConfigCache::Instance().Config();
    change(config.game_config);
    RemoteConfigCache::Instance().ReloadConfig(config);
}

void RulesTest::ReplaceAsset(const std::string& name, std::string_view bytes) {
    m_Overlay.Write(name, bytes);
    // The cache is emptied last, since a copy loaded earlier could otherwise be served in place of
    // the new file.
    Assets::Mount(m_Overlay.Path());
    Assets::ClearCache();
}

void RulesTest::UsePlainForms(std::initializer_list<EnumUIForm> forms, std::string_view inside) {
    for (const EnumUIForm form : forms) {
        const std::string& path = DataOf<DataUI>().GetUIData(static_cast<int>(form))->AssetPath;
        // ReplaceAsset takes names below the root, so the root's length is cut off: with the root
        // "Assets/Kelvario/", "Assets/Kelvario/UI/a" becomes "UI/a".
        ReplaceAsset(path.substr(Assets::Root().size()),
                     fmt::format(R"(<Object name="Plain"><PlainForm/>{}</Object>)", inside));
    }
}

GameForm& RulesTest::Open(EnumUIForm form, bool dontClose, bool closeLast) {
    UIExtension::OpenUIForm(form, {}, dontClose, closeLast);
    // The form is fetched again after one more frame, so it must still be open by then.
    Game().WaitFor("the form", [form] { return UIExtension::HasUIForm(form); });
    Game().RunFrame();
    return *UIExtension::GetUIForm(form);
}

void RulesTest::SkipStories() {
    Player().StoryPlayFinish(DRStory::kCardStoryId);
    for (const auto& story : DataOf<DataStory>().Rows()) {
        Player().StoryPlayFinish(story->Id);
    }
}

void RulesTest::FinishMap() {
    for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        // The loop ends when an item has no next level, so DoUpgradeById has to raise the level on
        // each pass.
        while (Player().GetNextLevelUpgradeInfoById(item->Id)) {
            Player().DoUpgradeById(item->Id, 0);
        }
    }
}

void RulesTest::GoToNextMap() {
    Player().StopCalculatingIncome();
    Player().InitNextMapUpgradeInfo(UserGameDataComponent::kNextMap, TypeOfMapUpgradeInfo::UpgradeMap);
    Game().WaitFor("the next map", [] { return Player().IsLoadAllData(); });
    Player().StartCalculatingIncome();
}

void RulesTest::ChangeWorld(int eventId) {
    Player().ChangeToEvent(eventId);
    AwaitWorldChange(true);
}

void RulesTest::ChangeWorldBack() {
    Player().ChangeToNormal();
    AwaitWorldChange(false);
}

void RulesTest::AwaitWorldChange(bool toEvent) {
    Game().Until("MapChangedView");
    // The world is checked along with the loaded flag, because the old world's tables may still
    // count as loaded. SkipStories reads the rows of the story table and so has to follow this
    // wait.
    Game().WaitFor("the new world's tables",
                   [&] { return Player().IsInEvent() == toEvent && Player().IsLoadAllData(); });
    SkipStories();
    Game().WaitFor("the end of the transition", [&] { return !Game().IsOpen("MapChangedView"); });
}

std::string RulesTest::TakeErrors() {
    const std::string lines = Strings::Join(Log::Errors(), "\n");
    Log::ClearErrors();
    return lines;
}

}  // namespace kelvario

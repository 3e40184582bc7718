#pragma once

#include <fmt/core.h>

#include <map>

#include "data/modules/data_upgrade_info_map.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/assets.h"
#include "engine/platform/preferences.h"
#include "support/rules_test.h"

namespace kelvario {

// The real game on its real tables, with blank screens: the tests make the calls that the screens would.
class PlayerTest : public RulesTest {
protected:
    // Keys without their "UserGameData.".
    using SavedValues = std::map<std::string, std::string>;

    PlayerTest() {
        m_Options.service = "off";
        for (const char* form :
             {"MainView/MainView", "Overlay/OfflineView", "Cover/MapChangedView", "Popup/PigBankPurchaseView"}) {
            m_Package.Write(fmt::format("Templates/UI/{}.template", form),
                            R"(<Object name="Blank"><PlainForm/></Object>)");
        }
    }

    void Start(const SavedValues& saved = {}) {
        Launch();
        Preferences::SetString("UserGameData.WatchedFirstVideo", "1");
        RunToMainView(saved);
    }

    void StartAgain(double secondsLater = 0, const SavedValues& saved = {}) {
        Game().Restart(secondsLater);
        RunToMainView(saved);
    }

    void RunToMainView(const SavedValues& saved = {}) {
        for (const auto& [key, value] : saved) {
            Preferences::SetString("UserGameData." + key, value);
        }
        Assets::Mount(m_Package.Path());
        Game().Until("MainView");
        Player().CheckOfflineReward();
    }

    // What the screen over a change of map or world does.
    void FinishChange() {
        Game().WaitFor("the tables", [] { return Player().IsLoadAllData(); });
        Player().StartCalculatingIncome();
        Player().AfterEnterNewWorld();
        UIExtension::CloseUIForm(EnumUIForm::MapChangedView);
    }

    static std::string Saved(const std::string& key) { return Preferences::GetString("UserGameData." + key, "(none)"); }

    static void Buy(int itemId) {
        Player().DoUpgradeById(
            itemId, DataOf<DataUpgradeInfoMap>().GetUpgradePrice(Player().GetNextLevelUpgradeInfoById(itemId)));
    }

    // A row from its comma-separated form.
    template <class Row>
    static Row RowOf(std::string_view line) {
        Row row;
        row.ParseDataRow(line);
        return row;
    }

    template <class Module, class Row>
    static void UseRows(std::initializer_list<std::string_view> lines) {
        std::vector<Row> rows;
        for (const std::string_view line : lines) {
            rows.push_back(RowOf<Row>(line));
        }
        ReplaceTable<Module>(rows);
    }

    // Laid over the packaged content in every run.
    TemporaryFolder m_Package;
};

}  // namespace kelvario

#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/modules/data_base.h"
#include "data/player/user_game_data_component.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/game_events.h"
#include "support/game_test.h"
#include "ui/game_form_ex.h"
#include "ui/ui_extension.h"

namespace kelvario {

struct GameConfig;

// A screen with nothing on it but the user data of its opening.
class PlainForm : public GameFormEx {
public:
    std::any m_UserData;

protected:
    void OnOpen(const std::any& userData) override;
};

// The whole game, for tests of its rules: they can swap tables and screens for small ones and listen to events.
class RulesTest : public GameTest {
protected:
    static SettingComponent& Store() { return *GameComponentCenter::Setting; }
    static std::vector<std::string> SavedKeysWith(std::string_view part);
    // Changes the game's part of the remote configuration in force.
    static void Configure(const std::function<void(GameConfig&)>& change);

    template <typename Event, typename... Payload>
    static void Raise(Payload... payload) {
        GameComponentCenter::Event->FireNow(nullptr, Event::Create(payload...));
    }

    // A list that receives a copy of every such event until the run ends.
    template <typename Event>
    std::shared_ptr<std::vector<Event>> Listen(int eventId = Event::EventId) {
        auto heard = std::make_shared<std::vector<Event>>();
        const auto note = [heard](const Event& event) { heard->push_back(event); };
        GameComponentCenter::Event->Subscribe(eventId, EventHandler::ForLambda<Event>(heard.get(), note));
        return heard;
    }

    // Until the tables are loaded again.
    template <typename Module, typename Row>
    static void ReplaceTable(const std::vector<Row>& rows) {
        DataOf<Module>().Unload();
        const auto table = GameComponentCenter::DataTable->CreateDataTable<Row>();
        for (const Row& row : rows) {
            table->AddDataRow(row);
        }
        DataOf<Module>().Load();
    }

    // Lays a file over the packaged content for the rest of this run.
    void ReplaceAsset(const std::string& name, std::string_view bytes);
    void UsePlainForms(std::initializer_list<EnumUIForm> forms, std::string_view inside = {});
    // Opens the form and waits until that has been reported.
    GameForm& Open(EnumUIForm form, bool dontClose = false, bool closeLast = true);

    // Marks the stories as seen, so that none comes to cover the screens: the first card's and those of
    // the world's table.
    static void SkipStories();

    // Buys every level of the loaded map, for nothing.
    static void FinishMap();
    // Moves on as the map's screens do, without showing them.
    void GoToNextMap();
    // Moves into that event's world, or back, behind the real transition, and marks the new world's stories as
    // seen before any can start.
    void ChangeWorld(int eventId);
    void ChangeWorldBack();

    // The error lines logged since the last call, as one text.
    static std::string TakeErrors();

private:
    void AwaitWorldChange(bool toEvent);

    TemporaryFolder m_Overlay;
};

}  // namespace kelvario

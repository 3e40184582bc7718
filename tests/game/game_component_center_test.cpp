/*
 * Checks that the table of global component pointers is filled by the first frame of a run and
 * emptied when the run ends, so that no pointer into a finished run survives a restart.
 */
#include "game/game_component_center.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "support/game_test.h"

namespace kelvario {
namespace {

using ComponentRegistryTest = GameTest;
using Center = GameComponentCenter;

// Kept by hand: an entry added to the center is checked only once it is listed here too. The
// pointers are copied at each call, so call it again after every change.
std::vector<const void*> Entries() {
    return {Center::Base,       Center::Config,    Center::DataNode,   Center::DataTable,    Center::Debugger,
            Center::Download,   Center::Event,     Center::FileSystem, Center::Fsm,          Center::Network,
            Center::ObjectPool, Center::Procedure, Center::Resource,   Center::Scene,        Center::Setting,
            Center::Sound,      Center::UI,        Center::WebRequest, Center::Data,         Center::UserGameData,
            Center::Task,       Center::AdBooster, Center::IAP,        Center::Anim,         Center::Guide,
            Center::Log,        Center::AdsShow,   Center::GameSdk,    Center::BuildInfoData};
}

TEST_F(ComponentRegistryTest, TheFirstFrameFillsItAndTheEndOfTheRunEmptiesIt) {
    Launch().RunFrame();
    EXPECT_THAT(Entries(), testing::Each(testing::NotNull()));

    Game().Restart();
    EXPECT_THAT(Entries(), testing::Each(testing::IsNull()));
    // The data folder outlasts the restart, so what the finished run wrote can still be read.
    EXPECT_THAT(Files::Read(DataFolder::PathOf("analytics.jsonl")).value_or(""), testing::HasSubstr("new_user"));
}

}  // namespace
}  // namespace kelvario

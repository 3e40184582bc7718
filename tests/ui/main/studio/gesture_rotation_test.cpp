/*
 * Checks the order in which the character's animations are dealt out: gestures, named ds_pt,
 * alternate with pauses, named ds_dj, and a used gesture rests for some cycles before it returns.
 * One test measures the gaps over many cycles, the other runs out of gestures.
 */
#include "ui/main/studio/gesture_rotation.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using GestureRotationTest = EngineTest;

TEST_F(GestureRotationTest, GesturesAlternateWithPausesAndRestBeforeTheyReturn) {
    // A fixed seed makes the 500 cycles, and so the shortest gaps found, the same in each run.
    Random::Seed(7);
    GestureRotation rotation({"ds_dj1", "ds_dj2", "ds_pt1", "ds_pt2", "ds_pt3", "ds_pt4", "ds_pt5", "ds_pt6",
                              "ds_pt_dajiepai", "ss_pt1", "shengji"});
    std::map<std::string, int> lastCycle;
    std::map<std::string, int> shortestGap;
    for (int number = 0; number < 500; ++number) {
        const std::vector<std::string> cycle = rotation.NextCycle();
        ASSERT_THAT(cycle,
                    ElementsAre(StartsWith("ds_pt"), StartsWith("ds_dj"), StartsWith("ds_pt"), StartsWith("ds_dj")));
        ASSERT_NE(cycle[1], cycle[3]);
        ASSERT_EQ(rotation.LastAnimationName(), cycle[3]);
        for (const std::string& gesture : {cycle[0], cycle[2]}) {
            if (lastCycle.contains(gesture)) {
                // Starts at the current cycle number, which no gap so far can exceed, so the
                // minimum below always replaces it with a real gap.
                int& shortest = shortestGap.try_emplace(gesture, number).first->second;
                shortest = std::min(shortest, number - lastCycle[gesture]);
            }
            lastCycle[gesture] = number;
        }
    }
    // A gap of 3 means two cycles of rest: used in cycle 10, it returns in 13 at the earliest. The
    // other gesture rests for four.
    EXPECT_EQ(shortestGap["ds_pt1"], 3);
    EXPECT_EQ(shortestGap["ds_pt_dajiepai"], 5);
}

TEST_F(GestureRotationTest, WhileEveryGestureRestsSheOnlyPauses) {
    GestureRotation rotation({"ds_dj", "ds_pt"});
    // The only gesture is used at once and then rests, so its second place stays empty and two
    // pauses follow each other. In the next cycle both gesture places are empty.
    EXPECT_THAT(rotation.NextCycle(), ElementsAre("ds_pt", "ds_dj", "ds_dj"));
    EXPECT_THAT(rotation.NextCycle(), ElementsAre("ds_dj", "ds_dj"));
}

}  // namespace
}  // namespace kelvario

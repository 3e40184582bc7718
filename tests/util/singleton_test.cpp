/*
 * Checks that a singleton initialises once, even when four threads ask together, and that a second
 * behaviour gives way to the first.
 */
#include "util/singleton.h"

#include <thread>

#include "support/engine_test.h"
#include "util/behaviour_singleton.h"

namespace kelvario {
namespace {

struct SelfAsking final : Singleton<SelfAsking> {
    // Asks for the instance while it is still being initialised, so Instance() has to hand it back
    // here instead of waiting or initialising again.
    void Init() override { ++Instance().inits; }

    int inits = 0;
};

struct OnlyOne final : BehaviourSingleton<OnlyOne> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, InitRunsOnceAndMayAskForItsOwnInstance) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] { EXPECT_EQ(SelfAsking::Instance().inits, 1); });
    }
}

TEST_F(SingletonTest, ASecondBehaviourRemovesItself) {
    const OnlyOne& first = OnlyOne::Instance();
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<OnlyOne>();
    EXPECT_EQ(other.GetComponent<OnlyOne>(), nullptr);
    EXPECT_EQ(&OnlyOne::Instance(), &first);
}

}  // namespace
}  // namespace kelvario

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/engine.h"

namespace {

// A test that made no engine may still have touched run states; the next one starts clean all the same.
class ResetBetweenTests final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { const kelvario::Engine endsTheRun; }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return RUN_ALL_TESTS();
}

#include "engine/core/frame_loop.h"

#include <list>

#include "engine/core/guarded.h"
#include "engine/core/run_state.h"

namespace kelvario::FrameLoop {
namespace {

struct Systems {
    // A list, because one system's work may wake another.
    std::list<std::pair<FramePhase, std::function<void()>>> entries;
};

}  // namespace

void Add(FramePhase phase, std::function<void()> work) {
    RunState<Systems>().entries.emplace_back(phase, std::move(work));
}

void Run(FramePhase phase) {
    for (const auto& [itsPhase, work] : RunState<Systems>().entries) {
        if (itsPhase == phase) {
            Guarded(work);
        }
    }
}

}  // namespace kelvario::FrameLoop

#include "engine/core/run_state.h"

#include <mutex>
#include <optional>
#include <vector>

namespace kelvario::RunStates {
namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

struct Registry {
    std::recursive_mutex mutex;  // One state's constructor may ask for another.
    std::vector<Entry> entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::optional<Entry> TakeYoungest() {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    if (registry.entries.empty()) {
        return std::nullopt;
    }
    const Entry entry = registry.entries.back();
    registry.entries.pop_back();
    return entry;
}

}  // namespace

void* Create(std::atomic<void*>& slot, Kind kind) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    if (!slot.load()) {
        slot.store(kind.create());
        auto& entries = registry.entries;
        entries.insert(kind.endsLast ? entries.begin() : entries.end(), {&slot, kind.destroy});
    }
    return slot.load();
}

void Reset() {
    // A destructor that asks for a state which is gone gets a fresh one, and that one ends in a later round.
    while (const auto entry = TakeYoungest()) {
        entry->destroy(entry->slot->exchange(nullptr));
    }
}

}  // namespace kelvario::RunStates

/*
 * Keeps one shelf of idle records for each record class and lends from it. AcquireRecord finds or
 * creates the shelf, takes a record and returns both in a RecordReturner, which puts the record
 * back when the pointer lets go. Each returner shares ownership of its shelf, so the shelf
 * outlives its last loan and then frees what is idle.
 */
#include "framework/pool/reference_pool.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/run_state.h"

namespace kelvario {

// The idle records of one class. Records on loan share it, so one may come back after the run has ended.
class RecordShelf {
public:
    explicit RecordShelf(const ReferencePool::RecordKind& kind) : m_Kind(kind) {}
    RecordShelf(const RecordShelf&) = delete;
    RecordShelf& operator=(const RecordShelf&) = delete;

    ~RecordShelf() {
        for (void* record : m_Idle) {
            m_Kind.free(record);
        }
    }

    void* Take() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Idle.empty()) {
            return m_Kind.make();
        }
        void* record = m_Idle.back();
        m_Idle.pop_back();
        return record;
    }

    void Put(void* record) {
        // Cleared outside the lock: Clear may let go of another record of the same class, whose
        // Put would lock this mutex again.
        m_Kind.clear(record);
        const std::scoped_lock lock(m_Mutex);
        m_Idle.push_back(record);
    }

private:
    const ReferencePool::RecordKind& m_Kind;
    std::mutex m_Mutex;
    std::vector<void*> m_Idle;
};

namespace {

struct Shelves {
    std::shared_ptr<RecordShelf> For(const ReferencePool::RecordKind& kind) {
        const std::scoped_lock lock(mutex);
        // The address of the kind is the key, as Acquire has one static kind for each class.
        auto& shelf = byKind[&kind];
        if (!shelf) {
            shelf = std::make_shared<RecordShelf>(kind);
        }
        return shelf;
    }

    std::mutex mutex;
    std::unordered_map<const ReferencePool::RecordKind*, std::shared_ptr<RecordShelf>> byKind;
};

}  // namespace

void RecordReturner::operator()(const void*) const {
    shelf->Put(record);
}

RecordReturner ReferencePool::AcquireRecord(const RecordKind& kind) {
    auto shelf = RunState<Shelves>().For(kind);
    void* record = shelf->Take();
    return {std::move(shelf), record};
}

}  // namespace kelvario

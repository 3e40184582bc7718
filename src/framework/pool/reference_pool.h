#pragma once

#include <memory>

namespace kelvario {

class RecordShelf;

// Hands a record back to the shelf it came from. It keeps the address of the whole record, so a Pooled<Derived> may
// become a Pooled<Base> without any virtual function in the record.
struct RecordReturner {
    std::shared_ptr<RecordShelf> shelf;
    void* record = nullptr;

    void operator()(const void*) const;
};

// A record on loan from the reference pool. It is cleared and returned when the pointer lets go of it.
template <typename T>
using Pooled = std::unique_ptr<T, RecordReturner>;

// Reuses the short-lived records that travel through the game (events above all) instead of allocating one for each
// use. A record is any default-constructible class with a Clear(). Any thread may take and return records.
namespace ReferencePool {

// How the pool makes, resets and frees the records of one class.
struct RecordKind {
    void* (*make)();
    void (*clear)(void*);
    void (*free)(void*);
};

RecordReturner AcquireRecord(const RecordKind& kind);

template <typename T>
Pooled<T> Acquire() {
    static constexpr RecordKind kKind{
        []() -> void* { return new T(); },
        [](void* record) { static_cast<T*>(record)->Clear(); },
        [](void* record) { delete static_cast<T*>(record); },
    };
    RecordReturner returner = AcquireRecord(kKind);
    T* record = static_cast<T*>(returner.record);
    return Pooled<T>(record, std::move(returner));
}

}  // namespace ReferencePool

}  // namespace kelvario

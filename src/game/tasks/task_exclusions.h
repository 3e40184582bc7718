#pragma once

#include <vector>

namespace kelvario {

// The kinds of task that were claimed lately, and for how many more draws each has to sit out. Every change is
// written to the save of the active world.
class TaskExclusions {
public:
    void ReadExcludeData();
    void Exclude(int taskId);
    // One draw has passed.
    void ProcessExclude();
    bool Contains(int taskId) const;

private:
    struct Entry {
        int taskId;
        int drawsLeft;
    };

    void SaveExcludeData() const;

    std::vector<Entry> m_Entries;
};

}  // namespace kelvario

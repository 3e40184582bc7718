#pragma once

#include <map>
#include <utility>
#include <vector>

namespace kelvario {

// The blogger's room: which variants ("levels") of each piece ("category") are owned, new and shown.
class PlayerRoom {
public:
    static constexpr int kTrophyCategory = 7;
    static constexpr int kOutfitCategory = 8;

    // Level 0 is always owned.
    bool IsSpaceUnlocked(int category, int level) const;
    void UnlockSpaceLevel(int category, int level);
    // The category and level that were unlocked last, if any ever was.
    bool HasGetSpaceOnce(std::pair<int, int>& categoryAndLevel) const;

    int GetCurSpaceLevel(int category) const;
    void ChangeSpaceLevel(int category, int level);

    bool IsSpaceNew(int category, int level) const;
    bool IsSpaceCategoryNew(int category) const;
    bool HaveAnyNewSpace() const;
    // A new piece or new coins: what the marks on the way to the room show.
    bool HasRoomNews() const;
    void ClearNewSpace(int category);

    // The saved lists.
    std::vector<int> GetSpaceUnlocked(int category) const;
    std::vector<int> GetSpaceNew(int category) const;
    void SaveSpaceData() const;

protected:
    void InitSpaces();

private:
    struct Category {
        std::vector<int> unlocked;
        std::vector<int> unseen;
    };

    std::map<int, Category> m_Categories;
};

}  // namespace kelvario

#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace kelvario {

// One line of the viewers' chat, and the seconds until the next.
struct BulletScreen {
    std::string text;
    double delay = 0;
};

// Writes the viewers' chat in rounds of thirty lines. A viewer who has spoken keeps quiet for the next four lines, even
// across a restart.
class BSRandomHelper {
public:
    BSRandomHelper();

    // Empty while the comment tables are not loaded.
    std::deque<BulletScreen> GetNextRoundBulletScreens();

private:
    std::string DrawName();
    void AgeExclusions();
    void SaveExclusions() const;

    // For how many more lines each name is left out, oldest first.
    std::vector<std::pair<std::string, int>> _dicUserNameExclude;
};

}  // namespace kelvario

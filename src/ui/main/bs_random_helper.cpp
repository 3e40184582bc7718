/*
 * Composes rounds of chat lines from a fixed pattern of types and delays, with contents and names
 * from the comment tables. Each line draws a name, puts it on the exclusion list and then ages the
 * whole list by one. The list is read from the settings in the constructor and written back after
 * each round.
 */
#include "ui/main/bs_random_helper.h"

#include <fmt/core.h>
#include <array>

#include "data/constant.h"
#include "data/modules/data_bullet_screen.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "util/text/string_extension.h"

namespace kelvario {
namespace {

struct RoundEntry {
    int type;
    double delay;
};

// Types 1 to 3 are things that viewers say.
constexpr int kEmojiType = 4;
constexpr int kNoticeType = 5;

// A drawn name enters with 5 and is aged to 4 in the same step. The next four draws leave it out
// while the count falls to 0, and the fifth may pick it again.
constexpr int kExcludedLines = 5;

constexpr std::array<RoundEntry, 30> BULLET_SCREEN_ROUND_DATA{{
    {1, 0.8}, {1, 0.8}, {2, 1.2}, {4, 0.8}, {1, 2.0}, {4, 1.6}, {4, 2.4}, {1, 0.8}, {5, 1.6}, {3, 2.0},
    {2, 1.2}, {1, 0.8}, {4, 1.2}, {4, 2.0}, {1, 1.6}, {1, 1.6}, {4, 1.2}, {3, 2.0}, {5, 2.4}, {5, 0.8},
    {2, 0.8}, {1, 1.2}, {4, 1.2}, {4, 2.0}, {1, 2.0}, {1, 2.4}, {3, 1.6}, {4, 1.2}, {2, 2.0}, {5, 2.0},
}};

// A colon marks speech: name A with content Hi gives A:Hi, while a notice puts only a space
// between the two. BulletHandler::Decorate tells them apart by that colon.
std::string ComposeLine(const std::string& name, int type, const std::string& content) {
    if (type == kNoticeType) {
        return name + " " + content;
    }
    return name + ":" + (type == kEmojiType ? StringExtension::ToRandomEmoji(content) : content);
}

}  // namespace

BSRandomHelper::BSRandomHelper() {
    const std::string saved =
        GameComponentCenter::Setting->GetString(Constant::UserGameData::UserBulletUserNameExcludeInfo);
    for (const std::string& entry : Strings::Split(saved, ',')) {
        const std::vector<std::string> pieces = Strings::Split(entry, ':');
        const std::optional<int> count = pieces.size() == 2 ? Numbers::Parse<int>(pieces[1]) : std::nullopt;
        // Entries that are not a name with a positive whole number are dropped, among them an
        // empty piece after the closing comma.
        if (count && *count > 0) {
            _dicUserNameExclude.emplace_back(pieces[0], *count);
        }
    }
}

std::deque<BulletScreen> BSRandomHelper::GetNextRoundBulletScreens() {
    std::deque<BulletScreen> round;
    RowPtr<DRBulletScreen> previous;
    for (const auto& [type, delay] : BULLET_SCREEN_ROUND_DATA) {
        // The second of two neighbouring entries of one type leaves out the row of the first, so
        // that a comment does not follow itself. Notices are exempt.
        const bool repeatsType = previous && previous->BulletType == type && type != kNoticeType;
        previous =
            DataOf<DataBulletScreen>().GetBulletScreenDataByTypeAndExclude(type, repeatsType ? previous : nullptr);
        // An entry without a row is skipped, draws no name and ages nothing. It also clears the
        // previous row, so the entry after it excludes none.
        if (previous) {
            round.push_back({ComposeLine(DrawName(), type, previous->Content), delay});
            AgeExclusions();
        }
    }
    SaveExclusions();
    return round;
}

std::string BSRandomHelper::DrawName() {
    std::vector<std::string> excluded;
    for (const auto& [name, count] : _dicUserNameExclude) {
        excluded.push_back(name);
    }
    std::string drawn = DataOf<DataBulletScreen>().GetRandomUserName(excluded);
    // An older entry of the same name goes first, so that each drawn name is listed once, with its
    // full count and at the end.
    std::erase_if(_dicUserNameExclude, [&](const auto& entry) { return entry.first == drawn; });
    _dicUserNameExclude.emplace_back(drawn, kExcludedLines);
    return drawn;
}

void BSRandomHelper::AgeExclusions() {
    for (auto& [name, count] : _dicUserNameExclude) {
        --count;
    }
    std::erase_if(_dicUserNameExclude, [](const auto& entry) { return entry.second <= 0; });
}

// A with 3 and B with 4 are saved as A:3,B:4, with a closing comma.
void BSRandomHelper::SaveExclusions() const {
    std::string saved;
    for (const auto& [name, count] : _dicUserNameExclude) {
        saved += fmt::format("{}:{},", name, count);
    }
    GameComponentCenter::Setting->SetString(Constant::UserGameData::UserBulletUserNameExcludeInfo, saved);
}

}  // namespace kelvario

/*
 * Tests the tables behind what the player sees and hears: stories, viewer comments, forms, guides
 * and sounds. Each public function reads its own tables through the shared RuleCheck, and none
 * needs another to have run. Most rules look at a row together with the rows it points to, such as
 * a form with its group or a sound with its play parameters. Stories go furthest, as their
 * conditions are held against the stars and item levels of their map, and their chats are followed
 * line by line to know which portraits are off the screen.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "content/tables/table_rules.h"
#include "content/tables/table_sources.h"
#include "data/delimited_text.h"
#include "engine/core/numbers.h"
#include "ui/enum_ui_form.h"

namespace kelvario {
namespace {

constexpr int kStoriesPerMap = 2;
constexpr int kCommentTypes = 5;
// Enough that a long session rarely repeats itself; a name also rests for four comments, which needs six.
constexpr std::size_t kLeastComments = 150;
constexpr std::size_t kLeastViewerNames = 60;
constexpr int kMusicId = 10001;
constexpr int kTapLoopId = 10006;
constexpr int kLastSoundId = 10022;

// Sorting orders of the effects that forms must fit between.
constexpr int kOrdersPerDepth = 100;
constexpr int kOverStudio = 300;
constexpr int kOverMainScreen = 1101;
constexpr int kOverBottomBar = 1401;
constexpr int kOverPopups = 3101;
constexpr int kOverRoom = 3201;
constexpr int kOverAll = 9999;

// Tells whether the story's condition can be met on its own map. A type that is not listed here
// counts as unplayable, so a new one needs its own case.
bool CanPlay(const RuleCheck& check, const DRStory& story) {
    const auto itemAndLevel = DelimitedText::ParsePair(story.Condition, ';');
    switch (story.Type) {
        case DRStory::kAtOnce:
            return true;
        case DRStory::kAtStars:
            // A condition that is not a number becomes the largest int, which is more than the
            // stars of the map, so the story is reported.
            return Numbers::Parse<int>(story.Condition).value_or(std::numeric_limits<int>::max()) <=
                   check.StarsOf(story.Map);
        case DRStory::kAtItemLevel:
            return itemAndLevel && check.FindLevel(story.Map, itemAndLevel->first, itemAndLevel->second);
        default:
            return false;
    }
}

// A portrait that slid out stays off the screen, into the next story too, until it slides in again.
void CheckStaging(RuleCheck& check) {
    // Gathers the positions that slide out in any chat. The first pass has to finish before the
    // second, because a chat may be affected by one that stands later in the tables.
    std::set<int> everSlidOut;
    for (const auto& [name, lines] : check.tables.All<DRChat>()) {
        for (const auto& line : lines) {
            if (line.Appearance == DRChat::kSlidesOut) {
                everSlidOut.insert(line.Position);
            }
        }
    }
    for (const auto& [name, lines] : check.tables.All<DRChat>()) {
        // Every chat begins with the worst case, as if all those positions were off the screen. If
        // position 2 slides out in one chat, then another chat that starts by merely showing
        // position 2 fails, while one that first slides it in passes.
        std::set<int> offScreen = everSlidOut;
        for (const auto& line : lines) {
            check.Require(check.tables.Find<DRCharacter>(line.CharacterID), line, "the speaker is in the cast");
            check.Require(line.Appearance != DRChat::kShows || !offScreen.contains(line.Position), line,
                          "a role that slid out comes back by sliding in");
            if (line.Appearance == DRChat::kSlidesOut) {
                offScreen.insert(line.Position);
            } else {
                // This also runs after a failed line, so one missing slide-in is reported once and
                // not again for each line that follows.
                offScreen.erase(line.Position);
            }
        }
    }
}

// The sorting orders that a form must lie between.
std::pair<int, int> RoomFor(EnumUIForm form) {
    // Both bounds are exclusive. A form without a case of its own gets the default range, above
    // the bottom bar and below the popup effects.
    switch (form) {
        case EnumUIForm::MainView:
            return {kOverStudio, kOverMainScreen};
        case EnumUIForm::UpgradeView:
        case EnumUIForm::ShopView:
            return {kOverMainScreen, kOverBottomBar};
        case EnumUIForm::SpaceView:
            return {kOverBottomBar, kOverRoom};
        case EnumUIForm::StoryView:
        case EnumUIForm::MapChangedView:
        case EnumUIForm::PurchasedLoading:
            return {kOverBottomBar, kOverAll};
        default:
            return {kOverBottomBar, kOverPopups};
    }
}

}  // namespace

void CheckStories(RuleCheck& check) {
    const auto hasChat = [&](int id) { return !check.tables.Rows<DRChat>(NumberedTable("Chat", id)).empty(); };
    check.RequireOf<DRStory>(hasChat(DRStory::kCardStoryId), "Story", "story 0, about the first card, exists");
    // The card story is known by its chat alone, and its id is taken from the start, so a row in a
    // story table that uses it is reported as a duplicate.
    std::set<int> ids{DRStory::kCardStoryId};
    std::map<int, int> storiesByMap;
    for (const auto& [name, stories] : check.tables.All<DRStory>()) {
        for (const auto& story : stories) {
            ++storiesByMap[story.Map];
            check.Require(ids.insert(story.Id).second, story, "story ids are unique across both worlds");
            check.Require(hasChat(story.Id), story, "a story has lines");
            check.Require(CanPlay(check, story), story, "the story's moment comes on its map");
        }
    }
    for (const auto& map : check.Maps()) {
        // The lookup yields 0 for a map without stories, so that map is reported too. No single
        // row is at fault, hence the file of the map is named instead.
        check.Require(storiesByMap[map.Id] >= kStoriesPerMap, {StoryFile(map.Id), 1},
                      fmt::format("map {} has two stories at least", map.Id));
    }
    CheckStaging(check);
}

void CheckComments(RuleCheck& check) {
    const auto comments = check.tables.Rows<DRBulletScreen>();
    check.RequireOf<DRBulletScreen>(comments.size() >= kLeastComments, "BulletScreen",
                                    fmt::format("there are at least {} comments", kLeastComments));
    for (const auto& comment : comments) {
        check.Require(comment.BulletType >= 1 && comment.BulletType <= kCommentTypes, comment, "the type is 1 to 5");
        // Colons are kept out of comments, and colons and commas out of names below, so neither
        // text can contain those separators.
        check.Require(comment.Content.find(':') == std::string::npos, comment, "a comment has no colon");
    }
    for (int type = 1; type <= kCommentTypes; ++type) {
        // This is counted for each type, as the total above could be reached with one type left
        // empty.
        check.RequireOf<DRBulletScreen>(std::ranges::count(comments, type, &DRBulletScreen::BulletType) >= 2,
                                        "BulletScreen", fmt::format("type {} has at least two rows", type));
    }
    const auto names = check.tables.Rows<DRBulletUserName>();
    check.RequireOf<DRBulletUserName>(names.size() >= kLeastViewerNames, "BulletUserName",
                                      fmt::format("there are at least {} names", kLeastViewerNames));
    for (const auto& viewer : names) {
        check.Require(viewer.Name.find_first_of(":,") == std::string::npos, viewer, "a name has no colon or comma");
    }
}

void CheckForms(RuleCheck& check) {
    // Walks the numbers of the enum from its first form to its last, so a form added beyond
    // PigBankSuccessView is not asked for until this bound moves. The two forms that are never
    // opened need no row.
    for (int id = static_cast<int>(EnumUIForm::DebugView); id <= static_cast<int>(EnumUIForm::PigBankSuccessView);
         ++id) {
        const auto form = static_cast<EnumUIForm>(id);
        const bool isNeverOpened = form == EnumUIForm::LoadingView || form == EnumUIForm::CollectionDetailView;
        check.RequireOf<DRUIForm>(isNeverOpened || check.tables.Find<DRUIForm>(id), "UIForm",
                                  fmt::format("form {} has a row", id));
    }
    for (const auto& form : check.tables.Rows<DRUIForm>()) {
        const auto* group = check.tables.Find<DRUIGroup>(form.UIGroupId);
        // The rules below read the group, so a form without one is reported and left.
        if (!check.Require(group != nullptr, form, "the group exists")) {
            continue;
        }
        const auto id = static_cast<EnumUIForm>(form.Id);
        const auto [floor, ceiling] = RoomFor(id);
        // A group of depth 10 gives order 1100, just under the main screen's effects at 1101.
        // MainView therefore fits at depths 3 to 10, the upgrade and shop views at 11 to 13, and a
        // form with the default range at 14 to 30.
        const int order = (group->Depth + 1) * kOrdersPerDepth;
        check.Require(!form.AllowMultiInstance, form, "forms are single-instance");
        // Comparing the two tests catches both mistakes, MainView in another group and another
        // form in its group.
        check.Require((group->Name == "MainView") == (id == EnumUIForm::MainView), form,
                      "MainView is alone in the group MainView");
        check.Require(order > floor && order < ceiling, form,
                      fmt::format("the form sorts between {} and {}", floor, ceiling));
    }
}

void CheckGuides(RuleCheck& check) {
    struct Limits {
        std::string_view guide;
        int least;
        int most;
    };
    // An open bound on both sides means that only the row itself is required.
    constexpr int kAny = std::numeric_limits<int>::max();
    constexpr auto kLimits = std::to_array<Limits>({{"Hold", 2, kAny},
                                                    {"Space", 4, kAny},
                                                    {"Chest", 1, 1},
                                                    {"Map", 1, 1},
                                                    {"EventFirst", -kAny, -1},
                                                    {"Upgrade", -kAny, kAny},
                                                    {"Battery", -kAny, kAny},
                                                    {"Donation", -kAny, kAny},
                                                    {"Gift", -kAny, kAny}});
    const auto rows = check.tables.Rows<DRGuideItem>();
    // Together with the search by name below, this leaves no room for an unknown or doubled guide:
    // nine rows that include nine different names hold each of them once.
    check.RequireOf<DRGuideItem>(rows.size() == kLimits.size(), "GuideItem", "there are nine guides");
    for (const Limits& limits : kLimits) {
        const std::string name = fmt::format("Guide.{}Guide", limits.guide);
        const auto row = std::ranges::find(rows, name, &DRGuideItem::GuideClassName);
        if (check.RequireOf<DRGuideItem>(row != rows.end(), "GuideItem", name + " has a row")) {
            check.Require(row->LimitAppearCount >= limits.least && row->LimitAppearCount <= limits.most, *row,
                          "limits: hold at least 2, room at least 4, chest and map 1, first event negative");
        }
    }
}

void CheckSounds(RuleCheck& check) {
    // The step jumps from 10001 straight to 10006 and then goes up by one to 10022, so the ids
    // 10002 to 10005 need no row.
    for (int id = kMusicId; id <= kLastSoundId; id = std::max(id + 1, kTapLoopId)) {
        check.RequireOf<DRSound>(check.tables.Find<DRSound>(id), "Sound", fmt::format("sound {} has a row", id));
    }
    for (const auto& sound : check.tables.Rows<DRSound>()) {
        const auto* group = check.tables.Find<DRSoundGroup>(sound.SoundGroupId);
        const auto* params = check.tables.Find<DRSoundPlayParam>(sound.SoundPlayParamId);
        check.Require(group && group->Name == (sound.Id == kMusicId ? "Music" : "Sound"), sound,
                      "the music is in the group Music, and all else in Sound");
        // The loop flag must equal the test, so a silent stop of the music and an effect that
        // never ends are both reported.
        check.Require(params && params->Loop == (sound.Id == kMusicId || sound.Id == kTapLoopId), sound,
                      "10001 and 10006 loop, and nothing else does");
    }
}

}  // namespace kelvario

/*
 * Turns the cast list and the screenplay of each map into character, story and chat rows. The cast
 * is read first, because the screenplays name characters and the rows need their ids. A screenplay
 * is then read line by line: a heading opens a story with a chat table of its own, and the
 * speeches and exits below it fill that table, with the guest on stage remembered from line to
 * line. The map tables must already be in the set, since they decide which screenplays are looked
 * for.
 */
#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>

#include "content/content_build.h"
#include "content/maps/studio.h"
#include "content/tables/table_sources.h"
#include "data/delimited_text.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

constexpr int kHostPosition = 1;
constexpr int kGuestPosition = 2;
constexpr int kPicturesPerCharacter = 10;
constexpr auto kMoods = std::to_array<std::string_view>({"calm", "happy", "shocked"});

struct Cast {
    std::map<std::string, int> idsByName;
    int hostId = 0;
};

Cast ReadCast(const ContentBuild& build, TableSet& tables) {
    const Markup root = ReadMarkup(build, "Tables/Stories/Cast.xml");
    Cast cast;
    for (const Markup& node : ChildrenOf(root, "Character")) {
        auto& row = tables.Add<DRCharacter>("Character", OriginOf(node));
        row.Id = node.Get<int>("id");
        row.Name = node.Get("name");
        cast.idsByName[row.Name] = row.Id;
        // If several characters are marked as host, the last one counts.
        if (node.Get("host", false)) {
            cast.hostId = row.Id;
        }
    }
    return cast;
}

// Reads the screenplay of one map (docs/content.md shows the form) and works out the staging: the host is simply
// there, and a guest slides in with their first line.
class ScreenplayReader {
public:
    ScreenplayReader(const Cast& cast, int mapId, std::set<int> props, TableSet& tables)
        : m_Cast(cast), m_MapId(mapId), m_Props(std::move(props)), m_Tables(tables) {}

    void Read(const std::string& file, const std::string& text) {
        // "[12] stars 5, hide 3 4" gives the id 12, the condition "stars 5" and the items "3 4".
        // At most nine digits are accepted, so std::stoi below cannot overflow an int.
        const std::regex heading(R"(\[(\d{1,9})\] ([^,]+)(?:, hide ([\d ]+))?)");
        const std::regex exit(R"(\((.+) leaves\))");
        // The name ends at the first colon or bracket, while the words may hold more colons:
        // "Guest (happy): Look: stars" is spoken by Guest and keeps "Look: stars" whole.
        const std::regex speech(R"(([^:(]+?)(?: \((\w+)\))?: (.+))");
        m_Origin = {file, 0};
        for (const std::string& line : Strings::Split(text, '\n')) {
            // Counts before blank lines and remarks are skipped, so that faults and rows point at
            // the true line of the file.
            ++m_Origin.line;
            std::smatch match;
            if (line.empty() || line.starts_with('#')) {
                continue;
            }
            if (std::regex_match(line, match, heading)) {
                BeginStory(std::stoi(match[1]), match[2], match[3]);
            } else if (std::regex_match(line, match, exit)) {
                Leave(IdOf(match[1]));
            } else if (std::regex_match(line, match, speech)) {
                Say(IdOf(match[1]), match[2].matched ? match[2].str() : "calm", match[3]);
            } else {
                m_Origin.Fail("expected '[id] when', 'Name (mood): words' or '(Name leaves)'");
            }
        }
    }

private:
    int IdOf(const std::string& name) const {
        const auto found = m_Cast.idsByName.find(name);
        if (found == m_Cast.idsByName.end()) {
            m_Origin.Fail(fmt::format("{} is not in the cast", name));
        }
        return found->second;
    }

    // Opens the chat table that the following lines go to and resets the staging, so no guest is
    // carried over from the story before. The table's name holds only the story id, so ids must
    // differ across the maps of both worlds.
    void BeginStory(int id, const std::string& when, const std::string& hidden) {
        m_Chat = NumberedTable("Chat", id);
        // Has to come before Edit, which creates the table and would make each story look like a
        // duplicate.
        if (m_Tables.All<DRChat>().contains(m_Chat)) {
            m_Origin.Fail(fmt::format("there is another story {}", id));
        }
        m_Tables.Edit<DRChat>(m_Chat);
        m_Step = 0;
        m_GuestId = 0;
        m_GuestPicture = 0;
        m_IsGuestLeaving = false;
        if (id == DRStory::kCardStoryId && when == "first card") {
            return;  // The game itself knows when that one is due.
        }
        auto& story = m_Tables.Add<DRStory>(WorldTable("Story", m_MapId >= kFirstEventMapId), m_Origin);
        story.Id = id;
        story.Map = m_MapId;
        story.HideItem = DelimitedText::ParseInts(hidden, ' ').value_or(std::vector<int>());
        for (const int item : story.HideItem) {
            if (!m_Props.contains(item)) {
                m_Origin.Fail(fmt::format("item {} is no prop in the studio of map {}", item, m_MapId));
            }
        }
        std::smatch match;
        if (when == "start") {
            story.Type = DRStory::kAtOnce;
        } else if (std::regex_match(when, match, std::regex(R"(stars (\d+))"))) {
            story.Type = DRStory::kAtStars;
            story.Condition = match[1];
        } else if (std::regex_match(when, match, std::regex(R"(item (\d+) level (\d+))"))) {
            // "item 5 level 10" is stored as "5;10".
            story.Type = DRStory::kAtItemLevel;
            story.Condition = fmt::format("{};{}", match[1].str(), match[2].str());
        } else {
            m_Origin.Fail("a story plays at 'start', 'stars N' or 'item N level N'");
        }
    }

    // The guest slides out as the next line appears.
    void Leave(int characterId) {
        if (characterId != m_GuestId) {
            m_Origin.Fail("only the guest who is on stage can leave");
        }
        m_IsGuestLeaving = true;
    }

    void Say(int characterId, const std::string& mood, const std::string& words) {
        const auto moodIndex = std::ranges::find(kMoods, mood) - kMoods.begin();
        if (moodIndex == std::ssize(kMoods)) {
            m_Origin.Fail("the mood is calm, happy or shocked");
        }
        // Each character has a block of ten picture ids, with the moods counted from 1: character
        // 3, happy, gets 3 * 10 + 1 + 1 = 32.
        const int picture = characterId * kPicturesPerCharacter + static_cast<int>(moodIndex) + 1;
        ++m_Step;
        if (characterId == m_Cast.hostId) {
            // The words are stored through the returned reference at once, because the next
            // AddLine may move the rows and leave it dangling.
            AddLine(characterId, picture, kHostPosition, DRChat::kShows).Context = words;
            if (m_IsGuestLeaving) {
                // Takes the guest off stage while passing on the id, so a second exit fails until
                // a guest speaks again.
                AddLine(std::exchange(m_GuestId, 0), m_GuestPicture, kGuestPosition, DRChat::kSlidesOut);
            }
        } else {
            // A guest who was marked as leaving and speaks next slides in anew. A different guest
            // takes the place at once, without a row that slides the former one out.
            const bool isOnStage = characterId == m_GuestId && !m_IsGuestLeaving;
            AddLine(characterId, picture, kGuestPosition, isOnStage ? DRChat::kShows : DRChat::kSlidesIn).Context =
                words;
            m_GuestId = characterId;
            m_GuestPicture = picture;
        }
        m_IsGuestLeaving = false;
    }

    DRChat& AddLine(int characterId, int picture, int position, int appearance) {
        if (m_Chat.empty()) {
            m_Origin.Fail("a line needs a '[id] when' heading above it");
        }
        auto& line = m_Tables.Add<DRChat>(m_Chat, m_Origin);
        // The new row is already counted, so ids start at 1. Ids differ for each row, while Order
        // repeats when a host's line and a guest's exit share a step.
        line.Id = static_cast<int>(m_Tables.Rows<DRChat>(m_Chat).size());
        line.Order = m_Step;
        line.Appearance = appearance;
        line.CharacterID = characterId;
        line.PictureID = picture;
        line.Position = position;
        return line;
    }

    // The cast and the tables are only referred to, so both must outlive the reader.
    const Cast& m_Cast;
    int m_MapId;
    std::set<int> m_Props;  // the items that stand in the studio, which a story may hide
    TableSet& m_Tables;
    Origin m_Origin;
    // Empty until the first heading, which is how AddLine notices a line without a story.
    std::string m_Chat;
    int m_Step = 0;
    int m_GuestId = 0;
    // The picture of the guest's latest line, used again for the exit so that the mood does not
    // change on the way out.
    int m_GuestPicture = 0;
    bool m_IsGuestLeaving = false;
};

}  // namespace

void ReadStories(const ContentBuild& build, TableSet& tables) {
    const Cast cast = ReadCast(build, tables);
    std::map<int, std::set<int>> propsByMap;
    for (const MapSource& map : ReadMapSources(build)) {
        for (const MapItem& item : map.items) {
            if (Studio::IsProp(item)) {
                propsByMap[map.id].insert(item.id);
            }
        }
    }
    for (const bool isEvent : {false, true}) {
        // Makes the story table of this world even if no screenplay adds a row to it.
        tables.Edit<DRStory>(WorldTable("Story", isEvent));
        for (const auto& map : tables.Rows<DRMap>(WorldTable("Map", isEvent))) {
            const std::string path = StoryFile(map.Id);
            if (build.HasSource(path)) {
                // A map without props gets an empty set here, so any item its stories hide is a
                // fault.
                ScreenplayReader(cast, map.Id, propsByMap[map.Id], tables).Read(path, build.Read(path));
            }
        }
    }
}

}  // namespace kelvario

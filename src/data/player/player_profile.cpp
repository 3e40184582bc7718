/*
 * Name, avatars and the current story are read from the settings on each call and written back by
 * the setters, with no copy held here. The played stories are the exception: InitStories loads
 * them into m_StoryPlayed and must run before StoryPlayFinish, which writes the whole list back
 * and would otherwise drop the earlier entries. InitAvatars grants avatars through AddNewAvatar
 * and needs the current map id and the map table. The music and sound switches are kept by
 * SoundExtension.
 */
#include "data/player/player_profile.h"

#include <algorithm>

#include "data/modules/data_chat.h"
#include "data/modules/data_map.h"
#include "data/player/player_support.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/sound_extension.h"

namespace kelvario {

namespace {

constexpr int kBackgroundMusic = 10001;

// The literals join into one string, so a line with another after it must end in a comma; without
// it two words would merge, as in DimDreamy.
constexpr std::string_view kAdjectives =
    "Adroit,Amiable,Angry,Bored,Brave,Bright,Brutal,Candid,Classic,Clever,Cloudy,Cold,Crazy,Cruel,Cute,Dainty,Dim,"
    "Dreamy,Frizzy,Gentle,Hazy,Hearty,Honest,Honey,Humor,Joyful,Lazy,Lovely,Lucid,Mad,Mini,Potent,Precise,Rapture,"
    "Relaxed,Running,Shiny,Sincere,Sleepy,Smart,Strict,Super,Violent,Wealthy,Wonder";

constexpr std::string_view kNouns =
    "Apple,Ball,Banana,Blaster,Bomb,Boot,Box,Breaker,Brick,Bull,Cake,Candy,Cannon,Cat,Cheese,Chess,Circle,Cloud,"
    "Clown,Coat,Cola,Collar,Cookie,Curtain,Dart,Deer,Doll,Donut,Drawer,Eagle,Fork,Game,Ghost,Glove,Hamper,Hat,Jelly,"
    "Key,Knife,Leaf,Map,Matches,Mirror,Orange,Oyster,Paint,Pan,Pepper,Pillow,Pop,Popcorn,Poster,Radio,Raft,Rhino,"
    "Rocket,Rune,Seat,Shark,Shed,Square,Star,Sweater,Thunder,Vase,Wage,Warrior,Yogurt";

// The last entry is empty, which refuses a name with a blank at an end or two in a row.
constexpr std::string_view kSensitiveWords =
    "admin|administrator|moderator|official|staff|support|system|gm|www.|http://|https://|.com|"
    "arse|arsehole|ass|asshole|bastard|bitch|bollocks|bullshit|cock|crap|cunt|damn|dick|dickhead|douche|"
    "fuck|fucker|fucking|f-u|ｆｕｃｋ|idiot|jerk|kys|moron|nazi|piss|porn|prick|rape|sex|shit|slut|stfu|twat|"
    "wanker|whore|xxx|";

// The three ids stand in until a list is saved. The first new avatar is stored along with them:
// after adding 5 the save holds 1, 2, 3 and 5.
std::vector<int> OwnedAvatars() {
    return LoadList(Keys::ObtainedAvatarList, {1, 2, 3});
}

std::string RandomWord(std::string_view list) {
    const std::vector<std::string> words = Strings::Split(list, ',');
    return Random::Pick(words);
}

}  // namespace

std::string PlayerProfile::GetUserName() {
    if (!Settings().HasSetting(Keys::UserName)) {
        // Stored at once, so that the next call finds this name instead of drawing another.
        SetUserName(GenerateRandomName());
    }
    return Settings().GetString(Keys::UserName);
}

void PlayerProfile::SetUserName(const std::string& name) {
    Settings().SetString(Keys::UserName, name);
}

std::string PlayerProfile::GenerateRandomName() {
    const std::string adjective = RandomWord(kAdjectives);
    return adjective + " " + RandomWord(kNouns);
}

// Compares whole words in lower case, so "Classic" passes although a listed word is part of it.
bool PlayerProfile::HasSensitiveWord(std::string_view text) {
    const std::vector<std::string> words = Strings::Split(Strings::ToLower(text), ' ');
    return std::ranges::find_first_of(words, Strings::Split(kSensitiveWords, '|')) != words.end();
}

int PlayerProfile::GetCurAvatarId() const {
    return Settings().GetInt(Keys::AvatarId, 1);
}

void PlayerProfile::SetAvatarId(int id) {
    // Read before the write below, since the event reports both the old id and the new one.
    const int lastId = GetCurAvatarId();
    Settings().SetInt(Keys::AvatarId, id);
    Events().Fire(&Player(), ChangeAvatarEventArgs::Create(lastId, id));
}

bool PlayerProfile::HasCurAvatarObtained(int id) const {
    return Contains(OwnedAvatars(), id);
}

void PlayerProfile::AddNewAvatar(int id) {
    std::vector<int> owned = OwnedAvatars();
    // An avatar that is owned already leaves both lists alone, so granting it again does not mark
    // it as new.
    if (!AddOnce(owned, id)) {
        return;
    }
    std::vector<int> unseen = LoadList(Keys::NewAvatarList);
    AddOnce(unseen, id);
    StoreList(Keys::ObtainedAvatarList, owned);
    StoreList(Keys::NewAvatarList, unseen);
}

void PlayerProfile::ClearNewAvatars() {
    StoreList(Keys::NewAvatarList, {});
}

// Counts up from 1 and stops at the first missing sprite: with sprites 1 to 4 and 6 the result is
// 4.
int PlayerProfile::GetAllAvatarCount() const {
    int count = 0;
    while (SpriteLoader::HasAsset(Constant::Atlas::UserInfo, fmt::format("UserInfo_Avatar{0}", count + 1))) {
        ++count;
    }
    return count;
}

void PlayerProfile::InitAvatars() {
    // The current map is left out: on map 3, maps 1 and 2 are checked.
    for (int mapId = 1; mapId < Player().CurrentMapId(); ++mapId) {
        if (int avatar = 0; DataOf<DataMap>().TryGetMapAvatarId(mapId, avatar)) {
            AddNewAvatar(avatar);
        }
    }
}

void PlayerProfile::InitStories() {
    m_StoryPlayed = LoadList(Keys::UserStoryPlayed);
}

int PlayerProfile::CurStoryId() const {
    return Settings().GetInt(Keys::UserStory, 0);
}

void PlayerProfile::SetCurStoryId(int id) {
    Settings().SetInt(Keys::UserStory, id);
    DataOf<DataChat>().Refresh();
}

bool PlayerProfile::HasPlayedStory(int id) const {
    return Contains(m_StoryPlayed, id);
}

void PlayerProfile::StoryPlayFinish(int id) {
    AddOnce(m_StoryPlayed, id);
    StoreList(Keys::UserStoryPlayed, m_StoryPlayed);
    Settings().Save();
}

bool PlayerProfile::IsWatchedFirstVideo() const {
    return Settings().GetBool(Keys::UserWatchedFirstVideo, false);
}

void PlayerProfile::SetIsWatchedFirstVideo(bool watched) {
    Settings().SetBool(Keys::UserWatchedFirstVideo, watched);
    Settings().Save();
}

bool PlayerProfile::IsMusicOn() const {
    return !SoundExtension::IsMusicMuted();
}

// Switching off stops the track as well as muting it, so switching on has to start it again.
void PlayerProfile::SetIsMusicOn(bool on) {
    SoundExtension::MusicMute(!on);
    if (on) {
        SoundExtension::PlayMusic(kBackgroundMusic);
    } else {
        SoundExtension::StopMusic();
    }
}

bool PlayerProfile::IsSoundOn() const {
    return !SoundExtension::IsSoundMuted();
}

void PlayerProfile::SetIsSoundOn(bool on) {
    SoundExtension::SoundMute(!on);
}

}  // namespace kelvario

/*
 * Plays sounds by id: the plugged-in table turns an id into an asset, a group and parameters, and
 * the SoundComponent plays them. The EnumSound overloads add the checks for id 0 and, for effects,
 * for the mute switch, then pass on to the int overloads, which check neither. The table, the
 * current music and the running loops live in one state for each run. The mute switch and the
 * volume go to the live group and to the settings.
 */
#include "util/sound/sound_extension.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "framework/base/framework.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "util/time/timer.h"

namespace kelvario::SoundExtension {
namespace {

constexpr int kAssetPriority = 20;
constexpr int kNoHandle = -1;

struct SoundState {
    SoundTable table;
    std::optional<int> s_MusicSerialId;
    std::map<int, std::shared_ptr<LoopTimer>> _loopTimers;
    int lastLoopHandle = 0;
};

SoundState& State() {
    return RunState<SoundState>();
}

SoundGroup* FindGroup(std::string_view groupName) {
    const SoundComponent* sound = Framework::GetComponent<SoundComponent>();
    return sound ? sound->GetSoundGroup(groupName) : nullptr;
}

SettingComponent& Settings() {
    return Framework::Require<SettingComponent>();
}

// "Music" gives "Setting.MusicMuted". The settings are saved under this key, so another format
// would lose the switches that players have already set.
std::string MutedKey(std::string_view groupName) {
    return fmt::format("Setting.{0}Muted", groupName);
}

}  // namespace

void SetSoundTable(SoundTable table) {
    State().table = std::move(table);
}

std::optional<int> PlaySound(int soundId) {
    // An empty std::function throws when it is called, so a table that has not been set yet counts
    // as no entry.
    const std::optional<SoundEntry> entry = State().table ? State().table(soundId) : std::nullopt;
    if (!entry) {
        return std::nullopt;
    }
    return Framework::Require<SoundComponent>().PlaySound(entry->assetPath, entry->groupName, kAssetPriority,
                                                          entry->params);
}

std::optional<int> PlaySound(EnumSound sound) {
    return sound == EnumSound{} || IsSoundMuted() ? std::nullopt : PlaySound(static_cast<int>(sound));
}

std::optional<int> PlaySoundRandom(const std::vector<EnumSound>& sounds) {
    // The answer for an empty list is an optional that holds -1, so has_value() is true for it,
    // unlike the empty optional of a muted sound.
    return sounds.empty() ? kNoHandle : PlaySound(Random::Pick(sounds));
}

void StopSound(std::optional<int> serialId) {
    SoundComponent* sound = Framework::GetComponent<SoundComponent>();
    if (sound && serialId) {
        sound->StopSound(*serialId);
    }
}

std::optional<int> PlayMusic(int musicId) {
    // The old music stops first, because its serial id is overwritten on the next line. If the
    // table has no entry, the result is silence and no stored id.
    StopMusic();
    return State().s_MusicSerialId = PlaySound(musicId);
}

std::optional<int> PlayMusic(EnumSound music) {
    return music == EnumSound{} ? std::nullopt : PlayMusic(static_cast<int>(music));
}

void StopMusic() {
    // The exchange empties the stored id as it reads it, so a second call finds nothing to stop.
    StopSound(std::exchange(State().s_MusicSerialId, std::nullopt));
}

int PlaySoundsLoop(const std::vector<EnumSound>& sounds, float interval, bool isRandom) {
    if (sounds.empty()) {
        return kNoHandle;
    }
    // The counter sits behind a shared pointer because the lambda cannot change its own captures,
    // and copies of it must go on from the same position.
    const auto playIndex = std::make_shared<std::size_t>(0);
    const auto playNext = [sounds, isRandom, playIndex] {
        // In order, three sounds play as 0, 1, 2, 0. The mute check runs at each turn, so a muted
        // loop keeps its pace and its place and is heard again once unmuted.
        PlaySound(isRandom ? Random::Pick(sounds) : sounds[(*playIndex)++ % sounds.size()]);
    };
    // Handles count up from 1, so none equals the -1 of an empty list.
    const int handle = ++State().lastLoopHandle;
    State()._loopTimers[handle] = Timer::LoopAction(interval, playNext, {}, false, true);
    return handle;
}

void StopSoundsLoop(int timerId) {
    // Extracting removes the entry and hands over its timer in one step. A handle that is unknown,
    // already stopped or -1 finds nothing and is ignored.
    if (const auto entry = State()._loopTimers.extract(timerId)) {
        entry.mapped()->Cancel();
    }
}

bool IsMuted(std::string_view groupName) {
    SoundGroup* group = FindGroup(groupName);
    if (!group) {
        return true;
    }
    // The saved switch is written to the group before it is read back, so a group that has just
    // been created gets it too. Without a saved value the group is unmuted.
    group->SetMute(Settings().GetBool(MutedKey(groupName), false));
    return group->Mute();
}

bool IsSoundMuted() {
    return IsMuted(SOUND);
}

bool IsMusicMuted() {
    return IsMuted(MUSIC);
}

void Mute(std::string_view groupName, bool mute) {
    if (SoundGroup* group = FindGroup(groupName)) {
        group->SetMute(mute);
        Settings().SetBool(MutedKey(groupName), mute);
        Settings().Save();
    }
}

void SoundMute(bool mute) {
    Mute(SOUND, mute);
}

void MusicMute(bool mute) {
    Mute(MUSIC, mute);
}

float GetVolume(std::string_view groupName) {
    const SoundGroup* group = FindGroup(groupName);
    return group ? group->Volume() : 0;
}

void SetVolume(std::string_view groupName, float volume) {
    if (SoundGroup* group = FindGroup(groupName)) {
        group->SetVolume(volume);
        Settings().SetFloat(fmt::format("Setting.{0}Volume", groupName), volume);
        Settings().Save();
    }
}

}  // namespace kelvario::SoundExtension

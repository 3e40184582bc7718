#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sound/sound_group.h"

namespace kelvario {

enum class EnumSound : int;

// What the sound table says about one sound id.
struct SoundEntry {
    std::string assetPath;
    std::string groupName;
    PlaySoundParams params;
};

// The game's one way to make sound: by id, with the parameters of the sound table. It also keeps the one piece of
// music, and saves the mute switch and the volume of each group.
namespace SoundExtension {

inline constexpr float FadeVolumeDuration = 1.0F;
inline constexpr std::string_view MUSIC = "Music";
inline constexpr std::string_view SOUND = "Sound";

// The table answers nothing while it is unloaded, and throws for an id that it lacks. The application plugs it in.
using SoundTable = std::function<std::optional<SoundEntry>(int soundId)>;
void SetSoundTable(SoundTable table);

// These answer the serial id. The EnumSound form plays nothing for id 0 or while effects are muted.
std::optional<int> PlaySound(int soundId);
std::optional<int> PlaySound(EnumSound sound);
std::optional<int> PlaySoundRandom(const std::vector<EnumSound>& sounds);  // -1 for an empty list
void StopSound(std::optional<int> serialId);

// These replace the music that is playing. The EnumSound form leaves it on for id 0.
std::optional<int> PlayMusic(int musicId);
std::optional<int> PlayMusic(EnumSound music);
void StopMusic();

// Plays one of the sounds now and another after each interval, until it is stopped by the handle it answers (-1 for an
// empty list).
int PlaySoundsLoop(const std::vector<EnumSound>& sounds, float interval, bool isRandom = false);
void StopSoundsLoop(int timerId);

// Asking applies the saved switch to the group. A group that does not exist counts as muted.
bool IsMuted(std::string_view groupName);
bool IsSoundMuted();
bool IsMusicMuted();
void Mute(std::string_view groupName, bool mute);
void SoundMute(bool mute);
void MusicMute(bool mute);

float GetVolume(std::string_view groupName);
void SetVolume(std::string_view groupName, float volume);

}  // namespace SoundExtension

}  // namespace kelvario

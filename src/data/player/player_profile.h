#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

// Who the player is and what they have seen and chosen: name, avatars, stories, and the sound switches.
class PlayerProfile {
public:
    // A player who has chosen no name is given a random one.
    std::string GetUserName();
    void SetUserName(const std::string& name);
    static std::string GenerateRandomName();
    static bool HasSensitiveWord(std::string_view text);

    int GetCurAvatarId() const;
    void SetAvatarId(int id);
    bool HasCurAvatarObtained(int id) const;
    void AddNewAvatar(int id);
    void ClearNewAvatars();
    int GetAllAvatarCount() const;

    int CurStoryId() const;
    // Also begins to load that story's chat.
    void SetCurStoryId(int id);
    bool HasPlayedStory(int id) const;
    void StoryPlayFinish(int id);

    bool IsWatchedFirstVideo() const;
    void SetIsWatchedFirstVideo(bool watched);

    bool IsMusicOn() const;
    void SetIsMusicOn(bool on);
    bool IsSoundOn() const;
    void SetIsSoundOn(bool on);

protected:
    void InitStories();
    void InitAvatars();

private:
    std::vector<int> m_StoryPlayed;
};

}  // namespace kelvario

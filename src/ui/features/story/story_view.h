#pragma once

#include <vector>

#include "data/modules/data_chat.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Skeleton;
class StoryHandler;
class Text;

// Plays the current story over the studio, one group of lines a tap. A cover closes over the screen while the studio
// shows what was bought, opens on the first lines, and closes and opens once more at the end. It comes only from a
// StoryHandler, and hands back to it when it has closed.
class StoryView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    // What the cover's end means.
    enum class Stage { Waiting, Opening, Playing, Ending, Leaving };

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void StartStory();
    void OnCoverComplete(const std::string& clip);
    Routine LoadChat();
    void Next();
    void ShowGroup(const std::vector<ChatModel>& lines);
    void ShowLine(const ChatModel& line);
    void SlideRole(Image& role, bool isRight, bool isComing);
    void PointAt(const Image& role, bool isRight);
    void EndStory();
    void HideStage();

    Handle<Text> _txtDes;
    Handle<Text> _txtName;
    std::vector<Handle<Image>> _imgRole;
    Handle<SceneObject> _rtfBubble;
    Handle<SceneObject> _tsfPointer;
    Handle<SceneObject> _rtfName;
    Handle<Button> _btnMask;
    Handle<Skeleton> _sgScreen;

    DataChat::Steps _chatInfo;
    Handle<StoryHandler> _handler;
    Stage m_Stage = Stage::Waiting;
    RoutineHandle m_Loading;
    std::vector<Tween> m_Slides;
};

}  // namespace kelvario

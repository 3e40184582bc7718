/*
 * Runs a story as a chain of cover animations, with m_Stage telling what the end of a clip leads
 * to. After StoryUpgradeAnimCompleteEventArgs the cover closes, the lines are loaded and the first
 * group is uncovered. Taps then call Next, which takes groups off _chatInfo until none are left.
 * EndStory closes the cover again, the speakers are cleared behind it, and after the last
 * uncovering the form closes and calls the handler's LeaveStoryMode.
 */
#include "ui/features/story/story_view.h"

#include "data/modules/data_character.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "ui/features/story/story_handler.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr std::string_view kCover = "guanbi";
constexpr std::string_view kUncover = "dakai";
constexpr std::string_view kFolder = "Story";

constexpr float kBubblePadding = 175;
// World units from the speaker towards the middle.
constexpr float kPointerInset = 0.4f;
constexpr float kNameRightX = 841;
constexpr float kNameLeftX = 135;
constexpr float kOffStage = 1000;
constexpr float kSlideSeconds = 1;

}  // namespace

KV_REGISTER_COMPONENT(StoryView);

void StoryView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _txtDes);
    KV_FIELD(fields, _txtName);
    KV_FIELD(fields, _imgRole);
    KV_FIELD(fields, _rtfBubble);
    KV_FIELD(fields, _tsfPointer);
    KV_FIELD(fields, _rtfName);
    KV_FIELD(fields, _btnMask);
    KV_FIELD(fields, _sgScreen);
}

void StoryView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnMask->onClick.Connect(this, &StoryView::Next);
    _sgScreen->onComplete.Connect(this, &StoryView::OnCoverComplete);
}

void StoryView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null for another type instead of throwing. The payload
    // must be exactly a Handle<StoryHandler>, as EnterStoryMode passes it; otherwise the form
    // closes before it subscribes or announces a story.
    const auto* handler = std::any_cast<Handle<StoryHandler>>(&userData);
    if (handler == nullptr || !*handler) {
        Log::Error("The story screen opens only for a story handler.");
        Close();
        return;
    }
    m_Stage = Stage::Waiting;
    _chatInfo.clear();
    Subscribe<StoryUpgradeAnimCompleteEventArgs>(this, [this] { StartStory(); });
    _sgScreen->Object().SetActive(false);
    _btnMask->SetInteractable(false);
    HideStage();
    _handler = *handler;
    GameComponentCenter::Event->Fire(this, StoryStateChangedEventArgs::Create(false));
}

void StoryView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // The loading routine and the slide callbacks work on this form's members, so they are stopped
    // when it closes.
    m_Loading.Stop();
    for (const Tween& slide : m_Slides) {
        slide.Kill();
    }
    m_Slides.clear();
}

void StoryView::HideStage() {
    for (const auto& role : _imgRole) {
        role->Object().SetActive(false);
    }
    _rtfBubble->SetActive(false);
}

// The studio has shown what was bought; the cover closes over it.
void StoryView::StartStory() {
    // A further event during the story must not restart the cover or load the lines again.
    if (m_Stage != Stage::Waiting) {
        return;
    }
    m_Stage = Stage::Opening;
    _sgScreen->Object().SetActive(true);
    _sgScreen->Play(kCover, false);
}

// Both clips play twice in a story, so the name alone cannot tell the first closing from the last.
// The stages run Waiting, Opening, Playing, Ending, Leaving and back to Waiting; a clip that does
// not fit the current stage is ignored.
void StoryView::OnCoverComplete(const std::string& clip) {
    if (clip == kCover && m_Stage == Stage::Opening) {
        m_Loading = StartRoutine(LoadChat());
    } else if (clip == kUncover && m_Stage == Stage::Opening) {
        m_Stage = Stage::Playing;
        _btnMask->SetInteractable(true);
    } else if (clip == kCover && m_Stage == Stage::Ending) {
        HideStage();
        GameComponentCenter::Event->Fire(this, StoryMaskEventArgs::Create(true));
        m_Stage = Stage::Leaving;
        _sgScreen->Queue(kUncover, false);
    } else if (clip == kUncover && m_Stage == Stage::Leaving) {
        m_Stage = Stage::Waiting;
        // The handle is moved to a local so that nothing after Close() reads the form's members.
        // LeaveStoryMode comes last because it clears the ongoing flag, which lets Update open
        // this form for another story.
        const Handle<StoryHandler> handler = std::exchange(_handler, {});
        Close();
        if (handler) {
            handler->LeaveStoryMode();
        }
    }
}

Routine StoryView::LoadChat() {
    DataChat& chat = DataOf<DataChat>();
    chat.Refresh();
    std::optional<DataChat::Steps> steps = chat.GetChatInfo();
    // No value means the lines are not ready, so the routine looks again next frame. An empty list
    // is an answer, and ends the story.
    while (!steps) {
        co_await NextFrame();
        steps = chat.GetChatInfo();
    }
    _chatInfo = std::move(*steps);
    if (_chatInfo.empty()) {
        Log::Error("No story info, id:{0}!", Player().CurStoryId());
        EndStory();
        co_return;
    }
    Next();
    GameComponentCenter::Event->Fire(this, StoryMaskEventArgs::Create(false));
    _sgScreen->Queue(kUncover, false);
}

// LoadChat makes the first call and taps make the later ones. With two groups, the first tap shows
// the second group and the next tap ends the story.
void StoryView::Next() {
    if (_chatInfo.empty()) {
        EndStory();
        return;
    }
    const std::vector<ChatModel> group = std::move(_chatInfo.front());
    _chatInfo.pop_front();
    ShowGroup(group);
}

void StoryView::ShowGroup(const std::vector<ChatModel>& lines) {
    for (const ChatModel& line : lines) {
        ShowLine(line);
    }
}

void StoryView::ShowLine(const ChatModel& line) {
    const auto index = static_cast<std::size_t>(line.position - 1);
    // Places count from 1, so place 1 is _imgRole[0]. Place 0 would turn into a huge unsigned
    // index, and is refused like one past the end.
    if (line.position < 1 || index >= _imgRole.size()) {
        Log::Error("A story line stands at place {}, which the story screen does not have.", line.position);
        return;
    }
    Image& role = *_imgRole[index];
    SpriteLoader::SetSprite(role, kFolder, std::to_string(line.pictureId), true);
    // World x 0 is the middle of the stage. The side decides where the name stands, which way the
    // pointer faces and where a slide starts or ends.
    const bool isRight = role.Object().WorldPosition().x > 0;

    if (!line.context.empty()) {
        _rtfBubble->SetActive(true);
        _txtName->SetText(DataOf<DataCharacter>().GetCharacterName(line.characterId));
        _txtDes->SetText(line.context);
        // Measured after the text is set, because the height follows from it: 120 units of text
        // make a bubble 295 high.
        _rtfBubble->SetHeight(_txtDes->PreferredHeight() + kBubblePadding);
        PointAt(role, isRight);
        _rtfName->SetAnchoredPosition({isRight ? kNameRightX : kNameLeftX, _rtfName->AnchoredPosition().y});
    }

    switch (line.appearance) {
        case DRChat::kShows:
            role.Object().SetActive(true);
            break;
        case DRChat::kSlidesIn:
            SlideRole(role, isRight, true);
            break;
        case DRChat::kHides:
            role.Object().SetActive(false);
            break;
        case DRChat::kSlidesOut:
            SlideRole(role, isRight, false);
            break;
        default:
            break;
    }
}

// A speaker at world x 2 gets the pointer at 1.6, mirrored by a scale of -1; one at -2 gets it at
// -1.6, unmirrored. The height stays as it was.
void StoryView::PointAt(const Image& role, bool isRight) {
    const Vec2 at = _tsfPointer->WorldPosition();
    const float towardsMiddle = isRight ? -kPointerInset : kPointerInset;
    _tsfPointer->SetWorldPosition({role.Object().WorldPosition().x + towardsMiddle, at.y});
    _tsfPointer->SetLocalScale({isRight ? -1.0f : 1.0f, _tsfPointer->LocalScale().y});
}

// Taps wait while a speaker walks on or off; the bubble comes back when they have.
void StoryView::SlideRole(Image& role, bool isRight, bool isComing) {
    SceneObject& object = role.Object();
    const float offStage = isRight ? kOffStage : -kOffStage;
    _btnMask->SetInteractable(false);
    _rtfBubble->SetActive(false);
    object.SetActive(true);
    // Local x 0 is a speaker's place. On the right a speaker comes in from 1000 to 0 and leaves
    // towards 1000; on the left the sign is reversed.
    if (isComing) {
        object.SetLocalPosition({offStage, object.LocalPosition().y});
    }
    const Handle<SceneObject> moved = object;
    m_Slides.push_back(Tweens::LocalMoveX(object, isComing ? 0 : offStage, kSlideSeconds)
                           .SetEase(Ease::Linear)
                           .OnComplete([this, moved, isComing] {
                               if (!isComing && moved) {
                                   moved->SetActive(false);
                               }
                               _btnMask->SetInteractable(true);
                               _rtfBubble->SetActive(true);
                           }));
    // Drops finished slides, so that the list kept for OnClose does not grow through a long story.
    std::erase_if(m_Slides, [](const Tween& slide) { return !slide.IsAlive(); });
}

// Reached from the tap after the last group, or from LoadChat when there are no lines. The rest of
// the ending happens in OnCoverComplete once the clip is over.
void StoryView::EndStory() {
    _btnMask->SetInteractable(false);
    m_Stage = Stage::Ending;
    _sgScreen->Object().SetActive(true);
    _sgScreen->Play(kCover, false);
}

}  // namespace kelvario

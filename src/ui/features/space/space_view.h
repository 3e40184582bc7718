#pragma once

#include <map>
#include <vector>

#include "data/player/player_room.h"
#include "engine/tween/tween.h"
#include "game/screen_links.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class SpaceChooseItem;
class SpaceItem;
class Text;
class ToggleGroup;
struct SpaceChooseEventArgs;

// The blogger's room. The edit button shows an edit button on every piece; one of those raises a bar with the piece's
// levels, where a level is previewed, applied when owned, or bought with furniture coins. Levels without a price come
// from events and maps, and the bar says how.
class SpaceView final : public GameFormEx {
public:
    // Whether the bar lists a level of a category: every level, except that the trophies show each group of three as
    // the members owned, or as its first member while none is.
    template <typename IsOwned>
    static bool IsListed(int category, int level, IsOwned isOwned);

    StateOfSpaceView state() const { return m_State; }
    SceneObject* tsfEdit() const { return m_TsfEdit.Get(); }
    SceneObject* GetItemEdit(int category) const;
    SceneObject* GetItemPics(int category, int level) const;

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void SetState(StateOfSpaceView state);
    void ShowAllEditBtn(bool state);
    void OnClickClose();
    void OnClickEdit();
    void OnSpaceChoose(const SpaceChooseEventArgs& event);
    void RebuildBar();
    void PreviewLevel(int level);
    void RefreshBottom();
    void ApplyLevel();
    void LeaveBar();
    SpaceItem* ItemOf(int category) const;

    Handle<Button> _btnClose;
    Handle<Button> _btnEdit;
    Handle<Button> _btnApply;
    Handle<Button> _btnMask;
    Handle<Text> _txtCoin;
    Handle<Text> _txtBtnTip;
    Handle<Text> _txtBtnCoin;
    Handle<Text> _txtTheme;
    Handle<Text> _txtUnlockTip;
    Handle<SceneObject> _rtfBottom;
    Handle<SceneObject> _tsfSpace;
    Handle<SceneObject> _tsfContent;
    Handle<SceneObject> _chooseItem;
    Handle<ToggleGroup> _toggleGroup;
    Handle<SceneObject> _objMaskAll;
    Handle<SceneObject> _objEditTip;

    StateOfSpaceView m_State = StateOfSpaceView::Preview;
    Handle<SceneObject> m_TsfEdit;
    std::map<int, Handle<SpaceItem>> _dicSpaces;
    std::vector<Handle<SpaceChooseItem>> _listItem;
    int _categoryCache = 0;
    int _levelCache = 0;
    TweenSlot _animBottom;
};

template <typename IsOwned>
bool SpaceView::IsListed(int category, int level, IsOwned isOwned) {
    constexpr int kTrophiesPerEvent = 3;
    if (category != PlayerRoom::kTrophyCategory || isOwned(level)) {
        return true;
    }
    return level % kTrophiesPerEvent == 1 && !isOwned(level + 1) && !isOwned(level + 2);
}

}  // namespace kelvario

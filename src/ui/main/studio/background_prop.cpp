#include "ui/main/studio/background_prop.h"

#include "data/modules/data_story.h"
#include "engine/scene/fields.h"
#include "game/game_events.h"
#include "ui/main/studio/upgrade_look.h"

namespace kelvario {

void BackgroundProp::Bind(Fields& fields) {
    KV_FIELD(fields, _upgradeItemId);
}

void BackgroundProp::OnCreate() {
    m_Events.Subscribe(this, &BackgroundProp::OnStoryMask);
}

bool BackgroundProp::IsBought() const {
    return _bigLevel > 0 && UpgradeLook::ProgressOf(_upgradeItemId).level > 0;
}

void BackgroundProp::OnStoryMask(const StoryMaskEventArgs& event) {
    if (event.isEnd) {
        if (std::exchange(_isHide, false)) {
            Object().SetActive(true);
            OnBackFromStory();
        }
        return;
    }
    // A prop that is away because it was never bought must not come back with the story's end.
    const std::vector<int> hidden = DataOf<DataStory>().GetStoryHideItem();
    if (Object().IsActiveSelf() && std::ranges::find(hidden, _upgradeItemId) != hidden.end()) {
        _isHide = true;
        Object().SetActive(false);
    }
}

}  // namespace kelvario

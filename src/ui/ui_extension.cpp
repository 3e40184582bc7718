/*
 * Looks a form up by id in the form table and passes its asset path to the UI component, which
 * does the loading and closing. OpenUIForm also keeps the serial ids of its openings in a list of
 * the run, so that a later opening can close them; the other public functions don't touch that
 * list. The two public ramps share one coroutine that changes a value a little each frame.
 */
#include "ui/ui_extension.h"

#include <algorithm>
#include <vector>

#include "data/constant.h"
#include "data/modules/data_ui.h"
#include "engine/core/clocks.h"
#include "engine/core/run_state.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "framework/ui/ui_component.h"
#include "game/game_component_center.h"
#include "ui/game_form.h"
#include "util/loading/material_loader.h"

namespace kelvario::UIExtension {
namespace {

// The openings that a later one may close, by serial id and oldest first. Serial ids are never reused, so an entry
// whose form has closed, or has failed to load, means nothing any more and is swept out at the next opening.
struct OpenedForms {
    std::vector<int> serialIds;
};

UIComponent& Forms() {
    return *GameComponentCenter::UI;
}

RowPtr<UIData> RowOf(EnumUIForm id) {
    return DataOf<DataUI>().GetUIData(static_cast<int>(id));
}

// Null covers three cases alike: no row for the id, no such group, and no form found.
UIForm* FindForm(EnumUIForm id, std::string_view uiGroupName) {
    const auto row = RowOf(id);
    if (!row) {
        return nullptr;
    }
    if (uiGroupName.empty()) {
        return Forms().GetUIForm(row->AssetPath);
    }
    const UIGroup* group = Forms().GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(row->AssetPath) : nullptr;
}

// Takes a copy, because a form's close hook may open another.
void CloseThoseOpen(std::vector<int> serialIds) {
    for (const int serialId : serialIds) {
        // Closing one form may have closed others in the copy, so each is checked just before its
        // turn.
        if (Forms().HasUIForm(serialId)) {
            Forms().CloseUIForm(serialId);
        }
    }
}

template <typename Target>
Routine Ramp(Handle<Target> target, float (Target::*get)() const, void (*set)(Target&, float), float end,
             float duration) {
    const float start = target ? (*target.*get)() : end;
    // The target may be destroyed while the routine waits for a frame, so the handle is tested at
    // each pass. A duration of zero skips the loop, and the end value is set at once.
    for (float elapsed = 0; target && elapsed < duration;) {
        elapsed += Time::Delta();
        set(*target, Lerp(start, end, Clamp01(elapsed / duration)));
        co_await NextFrame();
    }
    if (target) {
        set(*target, end);
    }
}

}  // namespace

std::optional<int> OpenUIForm(EnumUIForm id, std::any userData, bool dontClose, bool closeLast) {
    const auto row = RowOf(id);
    if (!row) {
        return std::nullopt;
    }
    // Comes before any closing, so a refused opening leaves the other forms as they are.
    if (!row->AllowMultiInstance && (Forms().IsLoadingUIForm(row->AssetPath) || Forms().HasUIForm(row->AssetPath))) {
        return std::nullopt;
    }
    std::vector<int>& opened = RunState<OpenedForms>().serialIds;
    if (closeLast) {
        CloseThoseOpen(opened);
    }
    // Loading forms are kept, so that an opening can still close them once they have loaded.
    std::erase_if(opened, [](int serial) { return !Forms().HasUIForm(serial) && !Forms().IsLoadingUIForm(serial); });
    const int serialId = Forms().OpenUIForm(row->AssetPath, row->Group->Name, Constant::AssetPriority::UIFormAsset,
                                            row->PauseCoveredUIForm, std::move(userData));
    // Left off the list, the form is out of reach of a later closeLast.
    if (!dontClose) {
        opened.push_back(serialId);
    }
    return serialId;
}

GameForm* GetUIForm(EnumUIForm id, std::string_view uiGroupName) {
    const UIForm* form = FindForm(id, uiGroupName);
    // Null too if the form's logic is not a GameForm.
    return form ? dynamic_cast<GameForm*>(form->Logic()) : nullptr;
}

bool HasUIForm(EnumUIForm id, std::string_view uiGroupName) {
    return FindForm(id, uiGroupName) != nullptr;
}

bool HasUIForm(const GameForm& form) {
    // Asks by serial id, so another instance of the same asset doesn't count.
    return form.UIForm() && Forms().HasUIForm(form.UIForm()->SerialId());
}

void CloseUIForm(EnumUIForm id) {
    if (UIForm* form = FindForm(id, {})) {
        Forms().CloseUIForm(*form);
    }
}

void CloseUIForm(GameForm& form) {
    if (form.UIForm()) {
        Forms().CloseUIForm(*form.UIForm());
    }
}

bool IsInMainView() {
    const UIForm* mainView = FindForm(EnumUIForm::MainView, {});
    return mainView && !Forms().IsLoadingAnyUIForm() && !IsUIFormCovered(mainView->UIGroup()->Depth());
}

bool IsUIFormCovered(int depth) {
    return std::ranges::any_of(Forms().GetAllUIGroups(), [depth](const UIGroup* group) {
        // A form in a group of the same depth doesn't cover, and an empty group above doesn't
        // either.
        return group->Depth() > depth && group->UIFormCount() > 0;
    });
}

void SetUIGray(SceneObject& object) {
    for (Image* image : object.GetComponentsInChildren<Image>(true)) {
        MaterialLoader::SetGray(image, true);
    }
}

Routine FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration) {
    // Captures nothing, so it converts to the plain function pointer that Ramp takes, and nothing
    // can dangle while the routine runs.
    const auto set = [](CanvasGroup& group, float step) { group.SetAlpha(step); };
    return Ramp<CanvasGroup>(std::move(canvasGroup), &CanvasGroup::Alpha, set, alpha, duration);
}

Routine SmoothValue(Handle<Slider> slider, float value, float duration) {
    const auto set = [](Slider& target, float step) { target.SetValue(step); };
    return Ramp<Slider>(std::move(slider), &Slider::Value, set, value, duration);
}

}  // namespace kelvario::UIExtension

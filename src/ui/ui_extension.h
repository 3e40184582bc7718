#pragma once

#include <any>
#include <optional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "ui/enum_ui_form.h"

namespace kelvario {

class CanvasGroup;
class GameForm;
class SceneObject;
class Slider;

// Opens, finds and closes forms by their id. An id without a row in the table of forms names no form.
namespace UIExtension {

// Answers the serial id of the opening; none if the form is open or loading already and allows no second instance.
// `closeLast` first closes the forms opened before it, and `dontClose` keeps this one from ever being closed that way.
std::optional<int> OpenUIForm(EnumUIForm id, std::any userData = {}, bool dontClose = false, bool closeLast = true);

// A form that is still loading is not found. An empty group name means every group.
GameForm* GetUIForm(EnumUIForm id, std::string_view uiGroupName = {});
bool HasUIForm(EnumUIForm id, std::string_view uiGroupName = {});
bool HasUIForm(const GameForm& form);

// Both close at once, without a fade.
void CloseUIForm(EnumUIForm id);
void CloseUIForm(GameForm& form);

// The main screen shows with nothing above it, and nothing is about to open.
bool IsInMainView();
// Some group deeper than that holds a form.
bool IsUIFormCovered(int depth);

// Greys every image on the object and below it.
void SetUIGray(SceneObject& object);

// Linear ramps in scaled time, for the caller to run or await.
Routine FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration);
Routine SmoothValue(Handle<Slider> slider, float value, float duration);

}  // namespace UIExtension

}  // namespace kelvario

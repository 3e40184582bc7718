/*
 * Opens, fades and closes a screen and keeps its canvases sorted. OnInit fetches the canvas and
 * the canvas group that the other methods rely on, so it has to run before them. Opening and
 * resuming both stop the form's routines and restore full alpha, which is how a half-finished fade
 * is undone.
 */
#include "ui/game_form.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/text/fonts.h"
#include "ui/ui_extension.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

struct MainFont {
    std::string name;
};

}  // namespace

void GameForm::Close() {
    if (UIExtension::HasUIForm(*this)) {
        Close(true);
    }
}

void GameForm::Close(bool ignoreFade) {
    // A fade already under way is stopped here, so that a second call does not leave two closes
    // running.
    StopAllRoutines();
    if (ignoreFade) {
        UIExtension::CloseUIForm(*this);
    } else {
        StartRoutine(FadeAndClose());
    }
}

Routine GameForm::FadeAndClose() {
    co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
    // Reached only if nothing has stopped the routine during the fade.
    UIExtension::CloseUIForm(*this);
}

void GameForm::PlayUISound(EnumSound uiSoundId) {
    SoundExtension::PlaySound(uiSoundId);
}

void GameForm::SetMainFont(std::string_view font) {
    if (font.empty()) {
        Log::Error("Main font is invalid.");
        return;
    }
    RunState<MainFont>().name = font;
    RunState<Fonts>().Shape(U" ");
}

int GameForm::Depth() const {
    return m_CachedCanvas->SortingOrder();
}

void GameForm::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    m_CachedCanvas = Object().GetOrAddComponent<Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    // Read before a depth change moves the canvas, because OnDepthChanged adds it to the order it
    // aims for.
    m_OriginalDepth = m_CachedCanvas->SortingOrder();
    m_CanvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    Object().Stretch();
}

void GameForm::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    ShowFully();
}

void GameForm::OnResume() {
    UIFormLogic::OnResume();
    ShowFully();
}

void GameForm::ShowFully() {
    StopAllRoutines();
    m_CanvasGroup->SetAlpha(1);
}

void GameForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The canvases inside the form move with it, so each keeps its distance from the form's own.
    const int shift = DepthFactor * (uiGroupDepth + depthInUIGroup) + m_OriginalDepth - Depth();
    // With group depth 2, depth 3 in the group, original order 5 and present order 105, the shift
    // is 100 * 5 + 5 - 105 = 400, so a canvas inside at 107 goes to 507.
    for (Canvas* canvas : Object().GetComponentsInChildren<Canvas>(true)) {
        canvas->SetSortingOrder(canvas->SortingOrder() + shift);
    }
}

}  // namespace kelvario

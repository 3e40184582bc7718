#include "ui/features/map/map_changed_view.h"

#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/core/run_state.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/event/event_component.h"
#include "game/game_events.h"

namespace kelvario {
namespace {

constexpr char kIrisRadius[] = "_SliderR";
constexpr float kOpenRadius = 1500;
constexpr float kIrisSeconds = 1.0f / 3;

struct Transition {
    bool isMask = false;
};

void ResumePlay() {
    Player().StartCalculatingIncome();
    Player().AfterEnterNewWorld();
    GameComponentCenter::Event->Fire(nullptr, MapHideMaskEventArgs::Create());
}

Routine ResumePlayWhenLoaded() {
    co_await WaitUntil([] { return Player().IsLoadAllData(); });
    // A transition that has begun since will do it itself.
    if (!MapChangedView::IsMask()) {
        ResumePlay();
    }
}

}  // namespace

KV_REGISTER_COMPONENT(MapChangedView);

bool MapChangedView::IsMask() {
    return RunState<Transition>().isMask;
}

void MapChangedView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    fields("_maskMat", m_Iris);
    KV_FIELD(fields, _animator);
}

void MapChangedView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _animator->On("ShowMask", this, [this] { ShowMask(); });
    _animator->On("CheckAsset", this, [this] { CheckAsset(); });
    _animator->On("HideMask", this, [this] { HideMask(); });
    _animator->On("CloseView", this, [this] { CloseView(); });
}

void MapChangedView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    Subscribe<LoadMapAssetFinishedEventArgs>(this, &MapChangedView::LoadMapAssetFinished);
    m_Iris->OwnMaterial()->SetFloat(kIrisRadius, kOpenRadius);
    m_Stage = Stage::Closing;
    RunState<Transition>().isMask = true;
    _animator->Play("MapChanged_FadeIn");
}

void MapChangedView::ShowMask() {
    MoveIris(kOpenRadius, 0);
}

void MapChangedView::CheckAsset() {
    m_Stage = Stage::Waiting;
    Player().CheckToFireMapChangedEvent();
}

void MapChangedView::LoadMapAssetFinished() {
    if (m_Stage == Stage::Waiting) {
        _animator->PlayIfOther("MapChanged_FadeOut");
    }
}

void MapChangedView::HideMask() {
    m_Stage = Stage::Opening;
    MoveIris(0, kOpenRadius);
    ResumePlay();
}

void MapChangedView::MoveIris(float from, float to) {
    m_Iris->OwnMaterial()->SetFloat(kIrisRadius, from);
    m_IrisTween = Tweens::MaterialFloat(this, m_Iris->OwnMaterial(), kIrisRadius, to, kIrisSeconds);
}

// Another form may close this one early. The change of map goes on all the same, so the steps left are still taken.
// A change that began while the iris was opening found this view still open and stopped the income again: its steps
// are left to take too.
void MapChangedView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    RunState<Transition>().isMask = false;
    m_IrisTween.Kill();
    const bool isDone = m_Stage == Stage::Opening && Player().IsCalculatingIncome();
    if (isShutdown || isDone) {
        return;
    }
    if (m_Stage != Stage::Waiting) {
        CheckAsset();
    }
    Player().StartRoutine(ResumePlayWhenLoaded());
}

}  // namespace kelvario

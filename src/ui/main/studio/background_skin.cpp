/*
 * Passes each upgrade on to the props of its item and to the role skin. Init has to run first,
 * because it gathers the child props that the other methods search. UpgradeSkin starts every
 * change at the same time, while StoryUpgradeSkin takes the props one by one and raises an event
 * at the end. CheckAllAsset polls the same props until their pictures are there or its time is up.
 */
#include "ui/main/studio/background_skin.h"

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "ui/main/studio/background_prop.h"
#include "ui/main/studio/role_skin.h"

namespace kelvario {
namespace {

// A studio is drawn for a canvas of this height. A taller one shows more of the backdrop, a shorter one shrinks it all.
constexpr float kDrawnHeight = 1920;
constexpr double kStoryStepSeconds = 7.0 / 6;
constexpr double kLongestWaitForPictures = 3;

}  // namespace

KV_REGISTER_COMPONENT(BackgroundSkin);

void BackgroundSkin::Bind(Fields& fields) {
    KV_FIELD(fields, _roleSkin);
}

void BackgroundSkin::OnCreate() {
    // The scale stops at 1: a canvas 1440 high gives 1440 / 1920 = 0.75, and one 2400 high stays
    // at 1.
    Object().SetLocalScale(std::min(1.0f, Screen::CanvasSize().y / kDrawnHeight));
}

void BackgroundSkin::Init() {
    _backgroundSwitchers.clear();
    for (BackgroundProp* prop : Object().GetComponentsInChildren<BackgroundProp>()) {
        _backgroundSwitchers.emplace_back(prop);
        prop->Init();
    }
}

BackgroundSkin::Props BackgroundSkin::PropsOf(int itemId) const {
    // Filters a copy, so the full list stays whole and a caller can keep iterating across a wait.
    Props props = _backgroundSwitchers;
    std::erase_if(props, [itemId](const auto& prop) { return prop->UpgradeItemId() != itemId; });
    return props;
}

void BackgroundSkin::SmallUpgrade(int itemId) {
    const Props props = PropsOf(itemId);
    for (const auto& prop : props) {
        prop->FireSmallUpgradeEffectEvent();
    }
    if (props.empty()) {
        _roleSkin->FireSmallUpgradeEffectEvent(itemId);
    }
}

void BackgroundSkin::UpgradeSkin(const SkinInfos& skinInfos) {
    for (const SkinInfo& upgrade : skinInfos) {
        const Props props = PropsOf(upgrade.itemId);
        for (const auto& prop : props) {
            prop->PlayUpgradeEffect(upgrade.bigLevel);
        }
        // One sound for the item, however many of its props change.
        if (!props.empty()) {
            UpgradeLook::PlayUpgradeSound();
        }
    }
    _roleSkin->UpgradeSkin(skinInfos);
}

// The list is taken by value because the routine runs on after the call has returned. Each prop
// gets 7 / 6 seconds, so three props take 3.5 before the role skin has its turn. An empty list
// goes straight to the event.
Routine BackgroundSkin::StoryUpgradeSkin(SkinInfos skinInfos) {
    for (const SkinInfo& upgrade : skinInfos) {
        for (const auto& prop : PropsOf(upgrade.itemId)) {
            prop->PlayUpgradeEffect(upgrade.bigLevel);
            UpgradeLook::PlayUpgradeSound();
            co_await Seconds(kStoryStepSeconds);
        }
    }
    if (_roleSkin->UpgradeSkin(skinInfos)) {
        co_await Seconds(kStoryStepSeconds);
    }
    GameComponentCenter::Event->Fire(this, StoryUpgradeAnimCompleteEventArgs::Create());
}

void BackgroundSkin::PlayIdle() {
    for (const auto& prop : _backgroundSwitchers) {
        prop->PlayIdle();
    }
    _roleSkin->StopSeq();
}

Handle<BackgroundProp> BackgroundSkin::FindUnreadyProp() const {
    const auto found = std::ranges::find_if(_backgroundSwitchers, [](const auto& prop) { return !prop->AssetReady(); });
    return found == _backgroundSwitchers.end() ? nullptr : *found;
}

Routine BackgroundSkin::CheckAllAsset() {
    const double deadline = Time::RealNow() + kLongestWaitForPictures;
    while (FindUnreadyProp() && Time::RealNow() < deadline) {
        co_await NextFrame();
    }
    // Reached with a prop still unready only after the three seconds have run out. The event below
    // is raised in either case, so a missing picture delays the opening but does not block it.
    if (const auto prop = FindUnreadyProp()) {
        Log::Error("The studio opens without the picture of {}.", prop->Object().Path());
    }
    GameComponentCenter::Event->FireNow(this, LoadMapAssetFinishedEventArgs::Create());
}

}  // namespace kelvario

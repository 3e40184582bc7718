/*
 * Drives the skeleton of the blogger together with the flash images of her items. Gesture cycles
 * follow one another through the skeleton's completion signal, until a flash or a change of stage
 * puts the looping "shengji" pose in their place. After a flash a timer brings the gestures back,
 * after a change the end of the sequence does. The clothes are one skin mixed from her items, and
 * the item ids and flash images are parallel lists.
 */
#include "ui/main/studio/role_skin.h"

#include "data/player/user_game_data_component.h"
#include "engine/animation/skeleton.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/game_events.h"
#include "util/loading/material_loader.h"
#include "util/loading/sprite_loader.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr std::string_view kChangingPose = "shengji";
constexpr float kPauseAfterFlash = 2;
// A change lasts one second: half to fade the flash picture in, half to fade it out.
constexpr float kHalfChange = 0.5f;

// None once the player has left the map, whose tables are gone then.
std::optional<std::string> PartPictureName(int itemId, int bigLevel) {
    if (bigLevel < 1 || UpgradeLook::ProgressOf(itemId).bigLevel < 1) {
        return std::nullopt;
    }
    // For the resource name "Dress" at stage 3 this gives "Role/Map_Switch_Dress3".
    return fmt::format("Role/Map_Switch_{}{}", UpgradeLook::ResourceName(itemId), bigLevel);
}

void Sparkle(const Handle<Image>& part) {
    if (auto* effect = part->Object().GetComponentInChildren<ParticleEffect>()) {
        effect->Play();
    }
}

}  // namespace

KV_REGISTER_COMPONENT(RoleSkin);

void RoleSkin::Bind(Fields& fields) {
    KV_FIELD(fields, _upgradeItemIds);
    KV_FIELD(fields, _partSwitchImgs);
    KV_FIELD(fields, _skeletonView);
    // PartImage takes an item's position in one list as its index in the other, so the lengths
    // must agree.
    if (_partSwitchImgs.size() != _upgradeItemIds.size()) {
        fields.Element().FailOn("_partSwitchImgs");
    }
}

void RoleSkin::OnCreate() {
    // The map and the rotation are set before SetSkin and Play, which depend on them.
    m_MapId = Player().CurrentMapId();
    m_Rotation = GestureRotation(_skeletonView->ClipNames());
    MaterialLoader::Preload(UpgradeLook::kOverlayMaterial);
    _delayTimer = TimerExtensions::DelayAction(this, kPauseAfterFlash, [this] { Play(); });
    // The timer is made once and kept paused; the end of a flash restarts it.
    _delayTimer->Pause();
    SetSkin();
    Play();
    _skeletonView->onComplete.Connect(this, &RoleSkin::OnAnimationComplete);
    m_Events.Subscribe(this, &RoleSkin::OnStoryMask);
}

void RoleSkin::OnAnimationComplete(const std::string& clip) {
    // The other clips of the cycle are already queued behind one another. The looping pose never
    // matches here, as cycles hold only names that start with "ds_", so it holds until something
    // else calls Play.
    if (clip == m_Rotation.LastAnimationName()) {
        Play();
    }
}

void RoleSkin::OnStoryMask(const StoryMaskEventArgs& event) {
    // Hides her while the mask is up. The subscription lasts until OnDestroy, not just until she
    // is inactive, because she must still hear the end of the mask to come back.
    Object().SetActive(event.isEnd);
}

void RoleSkin::Play() {
    const std::vector<std::string> cycle = m_Rotation.NextCycle();
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        // The first clip replaces whatever is playing, a looping pose included, and the rest line
        // up behind it. An empty cycle leaves the skeleton as it is.
        if (i == 0) {
            _skeletonView->Play(cycle[i], false);
        } else {
            _skeletonView->Queue(cycle[i], false);
        }
    }
}

void RoleSkin::PlayIdle() {
    // Otherwise the timer of an earlier flash could start the gestures in the middle of this pose.
    _delayTimer->Pause();
    _skeletonView->Play(kChangingPose, true);
}

void RoleSkin::PlaySpecial() {
    if (const std::string clip = m_Rotation.PickSpecial(); !clip.empty()) {
        _skeletonView->Play(clip, false);
    }
}

Handle<Image> RoleSkin::PartImage(int itemId) const {
    const auto found = std::ranges::find(_upgradeItemIds, itemId);
    if (found == _upgradeItemIds.end()) {
        return {};
    }
    return _partSwitchImgs[static_cast<std::size_t>(found - _upgradeItemIds.begin())];
}

void RoleSkin::ShowPartPicture(int itemId, int bigLevel) const {
    if (const auto name = PartPictureName(itemId, bigLevel)) {
        SpriteLoader::SetMapSprite(PartImage(itemId), m_MapId, *name, true);
    }
}

void RoleSkin::SetSkin() {
    for (const int itemId : _upgradeItemIds) {
        ShowPartPicture(itemId, UpgradeLook::ProgressOf(itemId).bigLevel);
    }
    Dress({});
}

void RoleSkin::Replace(const SkinInfos& skinInfos) {
    for (const SkinInfo& change : skinInfos) {
        if (PartImage(change.itemId)) {
            ShowPartPicture(change.itemId, change.bigLevel);
        }
    }
    Dress(skinInfos);
    // From here on the new pictures stand, and a later StopSeq has none to put back.
    _lashSeqUpgradeIds.clear();
}

void RoleSkin::Dress(const SkinInfos& replacements) {
    // On the way to another map the player owns nothing of this one; she keeps what she has on.
    if (_upgradeItemIds.empty() || m_MapId != Player().CurrentMapId()) {
        return;
    }
    // The mix is built from all her items every time, not just the changed ones, or the others
    // would be missing from it.
    Skin mix{"Mix", {}};
    for (const int itemId : _upgradeItemIds) {
        UpgradeLook::Progress progress = UpgradeLook::ProgressOf(itemId);
        if (const SkinInfo* replacement = FindSkinInfo(replacements, itemId)) {
            progress.bigLevel = replacement->bigLevel;
        }
        if (!progress.IsOwned()) {
            continue;
        }
        // The resource name stands twice: "Dress" at stage 3 asks for the skin "Dress/Dress3". If
        // the skeleton lacks it, the error is logged and the other items are still put on.
        const std::string name = fmt::format("{0}/{0}{1}", UpgradeLook::ResourceName(itemId), progress.bigLevel);
        if (const Skin* skin = _skeletonView->FindSkin(name)) {
            mix.Add(*skin);
        } else {
            Log::Error("The blogger has no skin \"{}\".", name);
        }
    }
    _skeletonView->SetSkin(std::move(mix));
}

void RoleSkin::FireSmallUpgradeEffectEvent(int itemId) {
    const Handle<Image> part = PartImage(itemId);
    if (!part) {
        return;
    }
    PlayIdle();
    MaterialLoader::SetMaterial(part, UpgradeLook::kOverlayMaterial);
    // The gestures return two seconds after the flash has ended.
    UpgradeLook::FlashOverlay(*part).OnComplete([this] { _delayTimer->Restart(); });
}

bool RoleSkin::UpgradeSkin(const SkinInfos& skinInfos) {
    // The caller passes the upgrades of all items; those without a flash image here belong to the
    // props. The false below tells StoryUpgradeSkin that it need not wait.
    SkinInfos changes = skinInfos;
    std::erase_if(changes, [this](const SkinInfo& change) { return !PartImage(change.itemId); });
    if (changes.empty()) {
        return false;
    }
    // Must come before AddPartChange, which fills the set of ids that StopSeq empties, and before
    // PlayIdle, so that nothing the old change sets off can displace the pose.
    StopSeq();
    const Sequence sequence(this);
    // The clothes change at 0.5 seconds, when the flash pictures are at full strength and cover
    // the swap. The callback holds its own copy of the list, since it runs after this method has
    // returned.
    sequence.InsertCallback(kHalfChange, [this, changes] { Replace(changes); });
    for (const SkinInfo& change : changes) {
        AddPartChange(sequence, change);
    }
    _sequence = sequence.OnComplete([this] { Play(); });
    PlayIdle();
    UpgradeLook::PlayUpgradeSound();
    return true;
}

// The part turns white, sparkles, and comes back as its new stage.
void RoleSkin::AddPartChange(const Sequence& sequence, const SkinInfo& change) {
    const Handle<Image> part = PartImage(change.itemId);
    _lashSeqUpgradeIds.insert(change.itemId);
    // A small upgrade may have left its overlay material and a running flash on this image; both
    // are removed, as that flash drives the same alpha as the fades below.
    part->SetMaterial(nullptr);
    Tweens::KillAll(part);
    if (const auto name = PartPictureName(change.itemId, change.bigLevel)) {
        // Asked for now so that it can be at hand when Replace shows it half a second later.
        SpriteLoader::PreloadMapSprite(m_MapId, *name);
    }
    sequence.Insert(0, Tweens::Fade(part, 1, kHalfChange))
        .InsertCallback(kHalfChange, [part] { Sparkle(part); })
        .Insert(kHalfChange, Tweens::Fade(part, 0, kHalfChange));
}

void RoleSkin::StopSeq() {
    std::exchange(_sequence, {}).Kill(true);
    // Ids still in the set belong to a change that had not reached its half, so their pictures go
    // back to the stage the player has.
    for (const int itemId : std::exchange(_lashSeqUpgradeIds, {})) {
        ShowPartPicture(itemId, UpgradeLook::ProgressOf(itemId).bigLevel);
    }
}

}  // namespace kelvario

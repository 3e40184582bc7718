/*
 * Plays a banner once. Show fills in the icon and texts, puts the band back to its starting state
 * and builds one sequence that brings it in from the left, holds it and takes it out to the right,
 * with a pulse of the icon on the way. Completion calls Hide, which can also be called earlier to
 * cut the banner short.
 */
#include "ui/widgets/tool_banner.h"

#include "data/rows/reward_rows.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr Vec2 kOffScreen{1314, -41};
constexpr float kEnterSeconds = 0.25f;
constexpr float kStaySeconds = 1;
constexpr float kLeaveSeconds = 0.3333f;
constexpr float kIconSwellAt = 0.333f;
constexpr float kIconSettleAt = 0.5f;
constexpr float kIconSeconds = 0.1666f;
constexpr float kIconSwell = 1.07f;
constexpr float kFadeAt = 1.4165f;
constexpr float kFadeSeconds = 0.1665f;

}  // namespace

KV_REGISTER_COMPONENT(ToolBanner);

void ToolBanner::Bind(Fields& fields) {
    KV_FIELD(fields, effectMainTra);
    KV_FIELD(fields, effectIconImg);
    KV_FIELD(fields, effectNameTxt);
    KV_FIELD(fields, effectTimeTxt);
}

void ToolBanner::Show(const DRTools& tool, double seconds) {
    SpriteLoader::SetSprite(effectIconImg, "Shop", "Booster_" + tool.ImageName);
    effectNameTxt->SetText(tool.ToolDes + "!");
    effectTimeTxt->SetText(TimeUtils::GetTimeDHMString(seconds));

    SceneObject& icon = effectIconImg->Object();
    CanvasGroup& band = effectMainTra->GetOrAddComponent<CanvasGroup>();
    Object().SetActive(true);
    // An earlier run may have left the band faded and moved away, or the icon half swollen, so
    // alpha, position and scale are all reset.
    band.SetAlpha(1);
    effectMainTra->SetLocalPosition({-kOffScreen.x, kOffScreen.y});
    icon.SetLocalScale(1);

    // The appended steps end at 0.25, 1.25 and about 1.583 s. Insert times count from the start:
    // the icon swells from 0.333 and settles from 0.5, and the fade from 1.4165 ends together with
    // the exit.
    m_Sweep = Sequence(this)
                  .Append(Tweens::LocalMoveX(effectMainTra, 0, kEnterSeconds))
                  .AppendInterval(kStaySeconds)
                  .Append(Tweens::LocalMoveX(effectMainTra, kOffScreen.x, kLeaveSeconds))
                  .Insert(kIconSwellAt, Tweens::Scale(icon, kIconSwell, kIconSeconds).SetEase(Ease::InOutSine))
                  .Insert(kIconSettleAt, Tweens::Scale(icon, 1.0f, kIconSeconds).SetEase(Ease::InOutSine))
                  .Insert(kFadeAt, Tweens::Fade(Handle<CanvasGroup>(band), 0, kFadeSeconds))
                  .OnComplete([this] { Hide(); });
    SoundExtension::PlaySound(EnumSound::ToolActive);
}

void ToolBanner::Hide() {
    // Stops the remaining steps when the call comes before the end.
    m_Sweep.Kill();
    Object().SetActive(false);
}

}  // namespace kelvario

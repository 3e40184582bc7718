/*
 * Fills one reward cell from plain values: the reward's id selects the icon, a flag shows or hides
 * the finish mark, and the count becomes text.
 */
#include "events/views/pages/event_reward_item.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/data_enums.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

// Each event has trophies of its own.
bool IsTrophy(int id) {
    return id >= static_cast<int>(EnumRewardItem::First) && id <= static_cast<int>(EnumRewardItem::Third);
}

}  // namespace

KV_REGISTER_COMPONENT(EventRewardItem);

void EventRewardItem::Bind(Fields& fields) {
    KV_FIELD(fields, _imgIcon);
    KV_FIELD(fields, _objFinish);
    KV_FIELD(fields, _txtCount);
}

void EventRewardItem::Init(int id, int count, int eventId, bool isFinish) {
    // For event 7 a trophy's sprite name ends in "_7"; other rewards get no suffix, so their icon
    // does not depend on the event.
    const std::string ofEvent = IsTrophy(id) ? fmt::format("_{}", eventId) : "";
    SpriteLoader::SetSprite(_imgIcon, Constant::Atlas::Event, fmt::format("Event_Reward_{}{}", id, ofEvent));
    _objFinish->SetActive(isFinish);
    _txtCount->SetText(IsTrophy(id) ? "" : fmt::format("{}", count));
}

}  // namespace kelvario

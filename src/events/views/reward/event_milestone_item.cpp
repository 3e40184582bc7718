/*
 * Draws the cells of a milestone grid and the bars that join them. A cell compares its own number
 * with how many milestones the event has reached, settles on one of three states and takes its
 * pictures from that state. A bar holds no progress of its own: it reads the visibility, position
 * and state of its two cells, so the cells have to be filled before a bar can look right.
 */
#include "events/views/reward/event_milestone_item.h"

#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "events/event_activity.h"
#include "events/views/common/event_reward_pictures.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

using EventRewardPictures::kFolder;

}  // namespace

KV_REGISTER_COMPONENT(EventMilestoneItem);
KV_REGISTER_COMPONENT(EventMilestoneConnection);

void EventMilestoneItem::Init(std::shared_ptr<EventActivity> activity, int progress) {
    _eventActivity = std::move(activity);
    _progress = progress;
    const auto& milestones = _eventActivity->MilestoneReward();
    // The grid has room for the longest season; a shorter one leaves its last cells out.
    const bool hasMilestone = progress >= 1 && progress <= std::ssize(milestones);
    Object().SetActive(hasMilestone);
    if (!hasMilestone) {
        // A cell can be filled again for another event, so a hidden one goes back to the default
        // instead of keeping the state of its last use.
        m_State = TypeOfState::Unfinished;
        return;
    }
    const int reached = _eventActivity->GetMilestoneProgress();
    // With 4 milestones reached, cells 1 to 4 are Finished, cell 5 is Ongoing and those from 6 on
    // are Unfinished.
    m_State = progress <= reached       ? TypeOfState::Finished
              : progress == reached + 1 ? TypeOfState::Ongoing
                                        : TypeOfState::Unfinished;

    // Milestones count from 1 and the list from 0; the range test above keeps this index valid.
    const SingleMilestoneRewardModel& milestone = milestones[progress - 1];
    SpriteLoader::SetSprite(_imgIcon, kFolder, EventRewardPictures::IconName(milestone.id, _eventActivity->EventId()));
    _txtRewardCount->SetText(fmt::format("{}", milestone.count));
    _txtTipCount->SetText(fmt::format("{}", progress));
    // Both marks start hidden because the states differ in what they turn on: Ongoing shows the
    // pointer alone, the other two show the tip picture alone.
    _imgTip->Object().SetActive(false);
    _objPointer->SetActive(false);
    switch (m_State) {
        case TypeOfState::Ongoing:
            _objPointer->SetActive(true);
            SpriteLoader::SetSprite(_imgBg, kFolder, "Event_Milestones_Active_Bg");
            break;
        case TypeOfState::Unfinished:
            SpriteLoader::SetSprite(_imgBg, kFolder, "Event_Milestones_Normal_Bg");
            SpriteLoader::SetSprite(_imgTip, kFolder, "Event_Milestones_No_Active");
            _imgTip->Object().SetActive(true);
            _txtTipCount->SetColor(_colorUnfinished);
            break;
        case TypeOfState::Finished:
            SpriteLoader::SetSprite(_imgBg, kFolder, "Event_Milestones_Finish_Bg");
            SpriteLoader::SetSprite(_imgTip, kFolder, "Event_Milestones_No_Normal");
            _imgTip->Object().SetActive(true);
            _txtTipCount->SetColor(_colorFinished);
            break;
    }
}

void EventMilestoneItem::Bind(Fields& fields) {
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _imgIcon);
    KV_FIELD(fields, _imgTip);
    KV_FIELD(fields, _txtTipCount);
    KV_FIELD(fields, _txtRewardCount);
    KV_FIELD(fields, _objPointer);
    KV_FIELD(fields, _colorFinished);
    KV_FIELD(fields, _colorUnfinished);
}

void EventMilestoneConnection::SetPos() {
    // A bar leads nowhere unless both of its cells are there.
    const bool joins = _item1 && _item2 && _item1->Object().IsActiveSelf() && _item2->Object().IsActiveSelf();
    _imgBg->Object().SetActive(joins);
    if (!joins) {
        _objArrow1->SetActive(false);
        _objArrow2->SetActive(false);
        return;
    }
    const SceneObject& first = _item1->Object();
    const SceneObject& second = _item2->Object();
    // Cells that lie 30 across and 40 down from each other give a bar 50 long. The length uses
    // local positions, so the two cells need a common parent for it to mean anything; the midpoint
    // is worked out in world positions.
    const Vec2 between = second.LocalPosition() - first.LocalPosition();
    const float length = std::sqrt(between.x * between.x + between.y * between.y);
    Object().SetSizeDelta({kWidth, length});
    Object().SetWorldPosition((first.WorldPosition() + second.WorldPosition()) / 2.0f);

    _objArrow1->SetActive(false);
    _objArrow2->SetActive(false);
    // An Ongoing second cell is enough to light the bar: with 4 reached, the bar from 4 to 5 is
    // lit and the one from 5 to 6 is dark.
    if (_item2->State() != EventMilestoneItem::TypeOfState::Unfinished) {
        SpriteLoader::SetSprite(_imgBg, kFolder, "Event_Milestones_Progress_Active");
        return;
    }
    SpriteLoader::SetSprite(_imgBg, kFolder, "Event_Milestones_Progress_Normal");
    _objArrow1->SetActive(true);
    // The length limit applies to vertical bars only; a dark horizontal bar shows both arrows at
    // any length.
    _objArrow2->SetActive(!_isVertical || length > kShortestWithTwoArrows);
}

void EventMilestoneConnection::Bind(Fields& fields) {
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _objArrow1);
    KV_FIELD(fields, _objArrow2);
    // Optional only so that the template can be checked on its own.
    fields.Optional("_item1", _item1);
    // With either cell unbound, SetPos finds no pair and hides the bar and its arrows.
    fields.Optional("_item2", _item2);
    KV_FIELD(fields, _isVertical);
}

}  // namespace kelvario

/*
 * Runs a cycle of one timer and at most one gift: the timer spawns the gift, and the gift's end
 * callback sets the timer again. A story breaks in by removing the gift and cancelling the timer,
 * and its end starts a new pause, as does a change of map. Disposing of a gift does not run its
 * callback, so code that removes one has to set the timer itself for the cycle to go on.
 */
#include "ui/main/catch_money_handler.h"

#include "data/collection_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/ui/ui_events.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "ui/main/catch_money_item.h"
#include "util/safe_invoke.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

// Keeps a configuration without an interval from sending a gift in every frame.
constexpr float kShortestPauseSeconds = 1;

}  // namespace

KV_REGISTER_COMPONENT(CatchMoneyHandler);

void CatchMoneyHandler::Bind(Fields& fields) {
    KV_FIELD(fields, item);
    KV_FIELD(fields, contentTra);
}

void CatchMoneyHandler::Listen(EventSubscriber& events) {
    events.Subscribe(this, &CatchMoneyHandler::OnStoryStateChanged);
    events.Subscribe(this, &CatchMoneyHandler::OnFormFailed);
    events.Subscribe<MapChangedEventArgs>(this, [this] {
        RemoveGift();
        SetTimer();
    });
}

void CatchMoneyHandler::OnStart() {
    Screens().GuideSpawn.Bind(this, [this] { return GuideSpawn(); });
    SetTimer();
}

void CatchMoneyHandler::OnStoryStateChanged(const StoryStateChangedEventArgs& event) {
    if (event.isEnd) {
        SetTimer();
    } else {
        RemoveGift();
        Timer::Cancel(_spawnTimer);
    }
}

// The page of a special gift would have called this back when it closed.
void CatchMoneyHandler::OnFormFailed(const OpenUIFormFailureEventArgs& event) {
    // Only the callback that CatchMoneyItem::CatchSpecial passes as user data is picked out;
    // failures that carry another type are ignored.
    if (const auto* onEnded = std::any_cast<DonationEnded>(&event.UserData)) {
        SafeInvoke(*onEnded);
    }
}

SceneObject* CatchMoneyHandler::GuideSpawn() {
    // The timer must not fire while the tutorial uses its gift. Spawn leaves a gift that is
    // already flying alone, so there is one to return in both cases.
    Timer::Cancel(_spawnTimer);
    Spawn();
    return &m_CurItem->Object();
}

void CatchMoneyHandler::SetTimer() {
    const float interval =
        CollectionUtil::BuffValue(DonationRewards::Model().interval, TypeOfCollection::DonationTimeShorten);
    // An interval of 0 becomes 1 second, while one of 40 stays as it is.
    const float delay = std::max(interval, kShortestPauseSeconds);
    // An existing timer is restarted rather than joined by a second, so several calls in a row
    // leave one spawn waiting.
    if (_spawnTimer) {
        _spawnTimer->Restart(delay);
    } else {
        _spawnTimer = Timer::DelayAction(
            delay, [this] { Spawn(); }, {}, true, this);
    }
}

void CatchMoneyHandler::Spawn() {
    if (m_CurItem) {
        return;
    }
    m_CurItem = Instantiate(*item, contentTra.Get()).GetComponent<CatchMoneyItem>();
    // The callback holds a handle and checks it, because the page of a special gift may run it
    // long after the item has gone.
    m_CurItem->Init(static_cast<float>(DonationRewards::Model().duration), [self = Handle<CatchMoneyHandler>(this)] {
        if (self) {
            self->SetTimer();
        }
    });
}

void CatchMoneyHandler::RemoveGift() {
    if (m_CurItem) {
        m_CurItem->Dispose();
    }
}

}  // namespace kelvario

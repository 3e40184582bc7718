/*
 * Fills a pool with idle bubbles, then runs an endless routine that shows one round of chat after
 * another. Show takes the first bubble of the pool, pushes up those on screen and only then puts
 * the new one among them. It relies on the pool holding at least one bubble; faded ones return
 * there by themselves.
 */
#include "ui/main/bullet_handler.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "ui/main/bs_random_helper.h"
#include "ui/main/bullet_item.h"

namespace kelvario {
namespace {

// A bubble leaves on its fourth push, so about five are out at a time and the rest wait.
constexpr int kBubbleCount = 10;
constexpr double kRetrySeconds = 0.5;

}  // namespace

KV_REGISTER_COMPONENT(BulletHandler);

void BulletHandler::Bind(Fields& fields) {
    KV_FIELD(fields, _bulletItemTemplate);
    KV_FIELD(fields, _objectRoot);
}

void BulletHandler::OnStart() {
    for (int i = 0; i < kBubbleCount; ++i) {
        Instantiate(*_bulletItemTemplate, _objectRoot.Get());
    }
    StartRoutine(Stream());
}

Routine BulletHandler::Stream() {
    BSRandomHelper rounds;
    while (true) {
        // During a change of map there are no comments to draw from.
        const std::deque<BulletScreen> round =
            Player().IsLoadAllData() ? rounds.GetNextRoundBulletScreens() : std::deque<BulletScreen>();
        if (round.empty()) {
            // Without this wait an empty round would make the loop spin without ever yielding.
            co_await Seconds(kRetrySeconds);
        }
        for (const BulletScreen& line : round) {
            Show(line.text);
            co_await Seconds(line.delay);
        }
    }
}

std::string BulletHandler::Decorate(const std::string& line) {
    const std::vector<std::string> pieces = Strings::Split(line, ':');
    return pieces.size() > 1 ? fmt::format("<color=#F1F1F1>{}: {}", pieces[0], pieces[1]) : "<color=#CB9A3A>" + line;
}

void BulletHandler::Show(const std::string& line) {
    BulletItem& bubble = *_objectRoot->Child(0).GetComponent<BulletItem>();
    // The text has to be set before the height is read below, since the height follows from it.
    bubble.SetItemInfo(Decorate(line));
    // The new bubble is still in the pool here, so it is not pushed along with the older ones.
    for (const SceneObject* child : Object().Children()) {
        if (BulletItem* older = child->GetComponent<BulletItem>()) {
            older->MoveItemAndReduceItemTransparency(*_objectRoot, bubble.GetItemHeight());
        }
    }
    bubble.ShowItem(Object());
}

}  // namespace kelvario

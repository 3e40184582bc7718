/*
 * Checks how raised events reach subscribed handlers: FireNow delivers before it returns, while
 * Fire queues for a later frame. Listeners append what they hear to a vector, so each expectation
 * covers both who was called and in what order. The later tests cover handlers that change the
 * subscriptions during delivery, handlers of the wrong event class, reuse of event records, and a
 * subscriber that ends its own subscriptions in one call.
 */
#include <thread>

#include "game/game_events.h"
#include "support/framework_test.h"
#include "util/event_subscriber.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The value is stored before then runs, so a handler that throws still shows that it was called.
struct Listener : Tracked {
    void OnMoney(const UserMoneyChangedEventArgs& event) {
        heard.push_back(event.ChangeCount);
        if (then) {
            then();
        }
    }
    void OnAnything() { heard.push_back(-1); }

    std::vector<double> heard;
    std::function<void()> then;
};

class EventPoolTest : public FrameworkTest {
protected:
    static void RaiseMoney(double change) { Events().FireNow(nullptr, UserMoneyChangedEventArgs::Create(change)); }

    Listener first;
    Listener second;
};

TEST_F(EventPoolTest, QueuedEventsWaitForTheNextFrameAndMayComeFromAnyThread) {
    Events().Subscribe(&first, &Listener::OnMoney);
    Events().Fire(this, UserMoneyChangedEventArgs::Create(1.0));
    RaiseMoney(2);
    // The 2 was raised last but is heard first, as the 1 stays queued until RunFrames.
    EXPECT_THAT(first.heard, ElementsAre(2));
    RunFrames();
    EXPECT_THAT(first.heard, ElementsAre(2, 1));

    constexpr int kCount = 2000;
    // Events() is evaluated on the test's thread as the lambda is made, so the worker only creates
    // and fires events while frames drain the queue.
    std::thread worker([&events = Events()] {
        for (int i = 0; i < kCount; ++i) {
            events.Fire(nullptr, UserMoneyChangedEventArgs::Create(0.0));
        }
    });
    RunFrames(50);
    worker.join();
    // Delivers what the worker queued after the 50 frames had ended; the total is 2000 plus the
    // two events above.
    RunFrames();
    EXPECT_EQ(first.heard.size(), kCount + 2U);
}

TEST_F(EventPoolTest, DeliveryBearsChangesMadeByItsHandlers) {
    Listener late;
    auto doomed = std::make_unique<Listener>();
    Listener last;
    for (Listener* listener : {&first, &second, doomed.get(), &last}) {
        Events().Subscribe(listener, &Listener::OnMoney);
    }
    // While 1 is being delivered, the nested 2 reaches only last and late. Delivery of 1 then
    // skips second and doomed, passes over the newcomer late and ends at last, which therefore
    // hears 2, 1. The handler must unsubscribe itself before raising 2, or it would call itself
    // again without end.
    first.then = [&] {
        Events().Unsubscribe(&first, &Listener::OnMoney);
        Events().Unsubscribe(&second, &Listener::OnMoney);
        Events().Subscribe(&late, &Listener::OnMoney);
        doomed.reset();
        RaiseMoney(2);
        throw std::runtime_error("broken screen");
    };
    RaiseMoney(1);
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_THAT(second.heard, ElementsAre());
    EXPECT_THAT(late.heard, ElementsAre(2));
    EXPECT_THAT(last.heard, ElementsAre(2, 1));
    EXPECT_THAT(TakeErrors(), HasSubstr("broken screen"));
}

TEST_F(EventPoolTest, AHandlerUnderTheIdOfAnotherClassIsNotCalled) {
    // Naming the id by hand pairs the handler with an event class it does not take; the mismatch
    // is found on delivery and logged.
    Events().Subscribe(TapScreenEventArgs::EventId, {&first, &Listener::OnMoney});
    Events().FireNow(nullptr, TapScreenEventArgs::Create());
    EXPECT_THAT(first.heard, ElementsAre());
    EXPECT_THAT(TakeErrors(), HasSubstr("is no UserMoneyChangedEventArgs"));
}

TEST_F(EventPoolTest, ARecordIsReusedAndKeepsNothingOfItsLastUse) {
    const auto payload = std::make_shared<int>();
    // The record is released at the end of this statement and must drop its share of payload then.
    // Only its address is kept, for comparison.
    const void* address = BoxCountChangeEventArgs::Create(3, payload).get();
    EXPECT_EQ(payload.use_count(), 1);
    const auto again = BoxCountChangeEventArgs::Create();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Count, 0);
}

TEST_F(EventPoolTest, ASubscriberEndsOnlyWhatItReallySubscribed) {
    Events().Subscribe(&first, &Listener::OnMoney);
    EventSubscriber subscriber;
    // The refused duplicate must not be noted by the subscriber, or UnSubscribeAll would end the
    // subscription first made directly and it would miss the 2.
    EXPECT_THROW(subscriber.Subscribe(&first, &Listener::OnMoney), std::runtime_error);
    subscriber.Subscribe(&second, &Listener::OnMoney);
    subscriber.Subscribe<UserMoneyChangedEventArgs>(&second, &Listener::OnAnything);
    EXPECT_THAT(
        [&] {
            subscriber.UnSubscribe(7, {&second, &Listener::OnMoney});
        },
        testing::ThrowsMessage<std::runtime_error>("Event '7' not exists specified handler."));
    RaiseMoney(1);
    subscriber.UnSubscribeAll();
    RaiseMoney(2);
    EXPECT_THAT(first.heard, ElementsAre(1, 2));
    EXPECT_THAT(second.heard, ElementsAre(1, -1));
}

}  // namespace
}  // namespace kelvario

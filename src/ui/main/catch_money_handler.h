#pragma once

#include "ui/widgets/listening_widget.h"

namespace kelvario {

class CatchMoneyItem;
class DelayTimer;
class ObjectTemplate;
struct OpenUIFormFailureEventArgs;
struct StoryStateChangedEventArgs;

// Sends the viewers' donations flying across the studio, one at a time, with a pause after each.
class CatchMoneyHandler final : public ListeningWidget {
public:
    // For the tutorial: the donation on screen, spawned at once if there is none.
    SceneObject* GuideSpawn();
    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void OnStart() override;
    void OnStoryStateChanged(const StoryStateChangedEventArgs& event);
    void OnFormFailed(const OpenUIFormFailureEventArgs& event);

    void SetTimer();
    void Spawn();
    void RemoveGift();

    std::shared_ptr<const ObjectTemplate> item;
    Handle<SceneObject> contentTra;

    std::shared_ptr<DelayTimer> _spawnTimer;
    Handle<CatchMoneyItem> m_CurItem;
};

}  // namespace kelvario

#pragma once

#include "ui/widgets/listening_widget.h"

namespace kelvario {

// A spinner on a watch-ad button: it turns while no ad is ready, and while the ad service says that it is loading one.
class AdLoading final : public ListeningWidget {
public:
    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void Update() override;
    void ShowWhileNoAd();

    Handle<SceneObject> obj;
    // The ad service is showing its own loading state, which the spinner follows instead.
    bool _readyToWatch = false;
};

}  // namespace kelvario

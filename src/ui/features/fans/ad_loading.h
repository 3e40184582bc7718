#pragma once

#include "ui/widgets/listening_widget.h"

namespace kelvario {

struct ShowLoadingEventArgs;

// A spinner on a watch-ad button, shown while no ad is ready, and while the ad service says it is loading one.
class AdLoading final : public ListeningWidget {
public:
    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void Update() override;
    void OnShowLoading(const ShowLoadingEventArgs& event);
    static bool IsAdReady();

    Handle<SceneObject> obj;
    // The ad service's own loading state holds the spinner, and the readiness is not looked at meanwhile.
    bool _readyToWatch = false;
};

}  // namespace kelvario

#include "framework/web/network_component.h"

#include "engine/platform/http.h"

namespace kelvario {

// The engine tells it of every reply, rather than each sender reporting its own: the user service, the loaders and
// the resource updater send through Http directly, and one sender that did not report would leave the answer stale.
void NetworkComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    Http::SetObserver(
        this, [this](const HttpReply& reply) { m_LastRequestArrived = reply.result != HttpResult::ConnectionError; });
}

}  // namespace kelvario

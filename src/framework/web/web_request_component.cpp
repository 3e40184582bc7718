/*
 * Passes each request to the HTTP layer and turns its reply into a success event with the body or
 * a failure event with the error text.
 */
#include "framework/web/web_request_component.h"

#include "engine/platform/http.h"
#include "framework/base/framework.h"
#include "framework/event/event_component.h"

namespace kelvario {

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, std::any userData) {
    const int serialId = ++m_Serial;
    // The callback holds its own copies of the address and user data, so the caller need not keep
    // them.
    Http::Send(this, {.url = webRequestUri, .timeoutSeconds = m_Timeout}, [=, this](const HttpReply& reply) {
        EventComponent& events = Framework::Require<EventComponent>();
        if (reply.IsSuccess()) {
            events.Fire(this, WebRequestSuccessEventArgs::Create(serialId, webRequestUri, reply.body, userData));
        } else {
            events.Fire(this, WebRequestFailureEventArgs::Create(serialId, webRequestUri, reply.error, userData));
        }
    });
    return serialId;
}

}  // namespace kelvario

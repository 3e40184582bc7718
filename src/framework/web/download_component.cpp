/*
 * Turns each download into one HTTP request, whose reply fires a success or failure event under
 * the serial id given to the caller.
 */
#include "framework/web/download_component.h"

#include "engine/core/files.h"
#include "engine/platform/http.h"
#include "framework/base/framework.h"
#include "framework/event/event_component.h"

namespace kelvario {

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData) {
    const int serialId = ++m_Serial;
    // The path, address and user data are captured as copies, because the caller's own may be gone
    // by the time the reply comes.
    const auto report = [=, this](const HttpReply& reply) {
        EventComponent& events = Framework::Require<EventComponent>();
        if (reply.IsSuccess()) {
            const std::int64_t length = Files::Size(downloadPath);
            events.Fire(this, DownloadSuccessEventArgs::Create(serialId, downloadPath, downloadUri, length, userData));
        } else {
            events.Fire(this,
                        DownloadFailureEventArgs::Create(serialId, downloadPath, downloadUri, reply.error, userData));
        }
    };
    Http::Send(this, {.url = downloadUri, .timeoutSeconds = m_Timeout, .downloadPath = downloadPath}, report);
    return serialId;
}

}  // namespace kelvario

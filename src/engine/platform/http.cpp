/*
 * Runs HTTP requests alongside the frames on one shared curl session. Send merely stores an
 * exchange; Update, called in the Begin phase, starts it and lets curl work, and a later Update
 * hands the reply to the observer and then to the callback. A reply held in the exchange marks it
 * as finished, whether it came from curl, from the responder or from a start that failed. The
 * exchanges, the session and both hooks share one run state.
 */
#include "engine/platform/http.h"

#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "engine/platform/http_transfer.h"

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

namespace kelvario {
namespace {

// The longest single wait; curl_multi_poll returns earlier when there is something to do.
constexpr int kWaitStepMs = 100;

// The requests of this run. Nothing goes onto the wire inside Send, so that FinishPending decides the order.
class HttpSystem {
public:
    HttpSystem() {
        FrameLoop::Add(FramePhase::Begin, [this] { Update(); });
    }

    ~HttpSystem() {
        // The transfers were made on the session, so they are destroyed while it still exists.
        m_Exchanges.clear();
        if (m_Session != nullptr) {
            curl_multi_cleanup(m_Session);
        }
    }

    Http::Responder responder;
    Owner observerOwner;
    Http::Observer observer;

    HttpRequestId Send(Owner owner, HttpRequest request, Http::Callback callback) {
        // Ids start at 1 and grow, so a walk through the map visits the requests in the order they
        // were sent.
        m_Exchanges.emplace(++m_LastId, Exchange{std::move(owner), std::move(request), std::move(callback)});
        return m_LastId;
    }

    // Drops a running transfer together with its callback, so no reply is delivered. An unknown id
    // changes nothing.
    void Cancel(HttpRequestId id) { m_Exchanges.erase(id); }

    std::size_t BytesReceived(HttpRequestId id) const {
        const auto found = m_Exchanges.find(id);
        // Reads 0 once the transfer has ended as well, because Finish destroys it.
        return found != m_Exchanges.end() && found->second.transfer ? found->second.transfer->BytesReceived() : 0;
    }

    // Starts each waiting request only after the one before it has a reply, which fixes their
    // order on the wire. Callbacks do not run here; the next Update delivers the replies. Where
    // Start sets the reply itself, the loop is skipped, so curl is never polled without a session.
    void FinishPending() {
        for (auto& [id, exchange] : m_Exchanges) {
            Start(exchange);
            Pump();
            while (!exchange.reply) {
                curl_multi_poll(m_Session, nullptr, 0, kWaitStepMs, nullptr);
                Pump();
            }
        }
    }

private:
    struct Exchange {
        Owner owner;
        HttpRequest request;
        Http::Callback callback;
        std::unique_ptr<HttpTransfer> transfer{};
        std::optional<HttpReply> reply{};
    };

    void Update() {
        // What ends during this update is delivered by the next, which keeps every reply out of its request's frame.
        std::vector<HttpRequestId> answered;
        for (auto& [id, exchange] : m_Exchanges) {
            // Noted before Start and Pump can add replies. A request sent after this phase in
            // frame 1 is thus started in frame 2 and answered in frame 3 at the earliest.
            if (exchange.reply) {
                answered.push_back(id);
            }
            Start(exchange);
        }
        Pump();
        for (const HttpRequestId id : answered) {
            Deliver(id);
        }
    }

    // The exchange leaves the map before any callback runs, so a callback may send or cancel
    // requests freely, while the node keeps the reply alive until both calls are done.
    void Deliver(HttpRequestId id) {
        // An earlier callback may have cancelled it.
        const auto node = m_Exchanges.extract(id);
        if (node && observer && observerOwner.IsAlive()) {
            Guarded([&] { observer(*node.mapped().reply); });
        }
        if (node && node.mapped().owner.IsAlive() && node.mapped().callback) {
            Guarded([&] { node.mapped().callback(*node.mapped().reply); });
        }
    }

    void Start(Exchange& exchange) {
        if (exchange.transfer || exchange.reply) {
            return;
        }
        if (responder) {
            exchange.reply = Respond(exchange.request);
            return;
        }
        if (m_Session == nullptr) {
            m_Session = curl_multi_init();
        }
        try {
            // A transfer that cannot be set up becomes a reply with an error, so the caller hears
            // of it in the same way as of a failed connection.
            exchange.transfer = std::make_unique<HttpTransfer>(m_Session, exchange.request);
        } catch (const std::runtime_error& error) {
            exchange.reply = HttpReply{.error = error.what()};
        }
    }

    HttpReply Respond(const HttpRequest& request) const {
        HttpReply reply = responder(request);
        if (reply.IsSuccess() && !request.downloadPath.empty()) {
            // With a download path the body goes to the file, and the reply is left with an empty
            // one.
            std::ofstream(request.downloadPath, std::ios::binary) << std::exchange(reply.body, {});
        }
        return reply;
    }

    void Pump() {
        if (m_Session == nullptr || m_Exchanges.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(m_Session, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_Session, &count)) {
            // Both values are copied out of the message first, since curl may invalidate it once
            // the handle is gone.
            Finish(message->easy_handle, message->data.result);
        }
    }

    void Finish(const CURL* handle, CURLcode code) {
        for (auto& [id, exchange] : m_Exchanges) {
            if (exchange.transfer && exchange.transfer->Is(handle)) {
                exchange.reply = exchange.transfer->Finish(code);
                exchange.transfer.reset();
                return;
            }
        }
    }

    CURLM* m_Session = nullptr;
    std::map<HttpRequestId, Exchange> m_Exchanges;
    HttpRequestId m_LastId = 0;
};

}  // namespace

std::string_view ToString(HttpResult result) {
    // The enumerator's number picks the name, so the two orders must agree; a number past the end
    // throws.
    constexpr std::array kNames{"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return kNames.at(static_cast<std::size_t>(result));
}

HttpRequestId Http::Send(Owner owner, HttpRequest request, Callback callback) {
    return RunState<HttpSystem>().Send(std::move(owner), std::move(request), std::move(callback));
}

void Http::Cancel(HttpRequestId id) {
    RunState<HttpSystem>().Cancel(id);
}

std::size_t Http::BytesReceived(HttpRequestId id) {
    return RunState<HttpSystem>().BytesReceived(id);
}

void Http::FinishPending() {
    RunState<HttpSystem>().FinishPending();
}

void Http::SetObserver(Owner owner, Observer observer) {
    HttpSystem& system = RunState<HttpSystem>();
    system.observerOwner = std::move(owner);
    system.observer = std::move(observer);
}

void Http::SetResponder(Responder responder) {
    RunState<HttpSystem>().responder = std::move(responder);
}

}  // namespace kelvario

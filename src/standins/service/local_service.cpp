/*
 * Runs an HTTP server on the loopback address, with a listener thread and a small pool of workers.
 * Construction registers the routes, configures the server and binds the port before the listener
 * starts, so a port that cannot be had is reported to the caller by a throw. Each GET or POST is
 * turned into a ServiceRequest and passed to the router under one lock, which is why the routes
 * and their shared context do without locks of their own. Destruction stops the server and waits
 * for the listener.
 */
#include "standins/service/local_service.h"

#include "standins/service/service_context.h"
#include "standins/service/service_router.h"
#include "standins/service/service_routes.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace kelvario {
namespace {

constexpr const char* kHost = "127.0.0.1";
// More than one, so that a client that stalls does not hold up the others.
constexpr std::size_t kConnectionThreads = 4;
constexpr std::size_t kLargestRequestBytes = std::size_t{1} << 20;

// The library's default would let a second service take the same port.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class LocalService::Server {
public:
    // The context is declared before the router and so outlives it; the routes keep references to
    // it.
    explicit Server(ServiceOptions options) : m_Context(std::move(options)), m_Router(m_Context.Options().payloadKey) {
        AddUserRoutes(m_Router, m_Context);
        AddTimeRoutes(m_Router, m_Context);
        AddActivityRoutes(m_Router, m_Context);
        AddTableStoreRoutes(m_Router, m_Context);
        AddResourceStoreRoutes(m_Router, m_Context);
        Configure();
        Bind(m_Context.Options().port);
        m_Listener = std::thread([this] {
            m_Http.listen_after_bind();
            // Tells the destructor that listening has ended, even if it ended by itself; otherwise
            // the wait there could go on forever.
            m_HasStopped = true;
        });
    }

    ~Server() {
        // A stop that comes before the listener has started would be missed.
        while (!m_Http.is_running() && !m_HasStopped) {
            std::this_thread::yield();
        }
        m_Http.stop();
        // The listener uses the members, so it must end before they go. Destroying a thread that
        // was not joined would also end the process.
        m_Listener.join();
    }

    int Port() const { return m_Port; }

private:
    void Configure() {
        // The HTTP library takes ownership of the pool.
        m_Http.new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
        m_Http.set_socket_options(ReuseAddressOnly);
        m_Http.set_tcp_nodelay(true);
        // An idle connection would keep a thread, and the game's exit, waiting.
        m_Http.set_keep_alive_max_count(1);
        m_Http.set_payload_max_length(kLargestRequestBytes);
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
        m_Http.Get(".*", handler);
        m_Http.Post(".*", handler);
    }

    void Bind(int port) {
        if (port == 0) {
            m_Port = m_Http.bind_to_any_port(kHost);
        } else if (m_Http.bind_to_port(kHost, port)) {
            m_Port = port;
        }
        // Covers both branches: a failed bind_to_any_port returns -1, and a failed fixed port
        // leaves m_Port at 0.
        if (m_Port <= 0) {
            throw std::runtime_error(
                fmt::format("The service cannot listen on {}:{}. Is the port in use?", kHost, port));
        }
    }

    void Answer(const httplib::Request& in, httplib::Response& out) {
        const ServiceRequest request{
            .method = in.method,
            .path = in.path,
            .values = {in.params.begin(), in.params.end()},
            .header = [&in](const char* name) { return in.get_header_value(name); },
            .body = in.body,
        };
        // Taken only once the request has been received in full, so a slow sender does not hold up
        // the others here.
        const std::scoped_lock lock(m_OneAtATime);
        const ServiceResponse response = m_Router.Answer(request);
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    }

    ServiceContext m_Context;
    ServiceRouter m_Router;
    std::mutex m_OneAtATime;
    httplib::Server m_Http;
    int m_Port = 0;
    std::atomic<bool> m_HasStopped = false;
    std::thread m_Listener;
};

LocalService::LocalService(ServiceOptions options) : m_Server(std::make_unique<Server>(std::move(options))) {}

LocalService::~LocalService() = default;

int LocalService::Port() const {
    return m_Server->Port();
}

std::string LocalService::Origin() const {
    return fmt::format("http://{}:{}", kHost, Port());
}

}  // namespace kelvario

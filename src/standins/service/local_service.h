#pragma once

#include "standins/service/service_options.h"

#include <memory>

namespace kelvario {

// The game's server, in small: real HTTP on the loopback address with SQLite behind it. The game runs one inside its
// own process unless it is told of another; kelvario-service runs one alone. It serves from construction to
// destruction, one request at a time.
class LocalService {
public:
    // Throws std::runtime_error when the port cannot be had.
    explicit LocalService(ServiceOptions options);
    ~LocalService();

    int Port() const;
    // "http://127.0.0.1:<port>".
    std::string Origin() const;

private:
    class Server;
    std::unique_ptr<Server> m_Server;
};

}  // namespace kelvario

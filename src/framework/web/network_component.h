#pragma once

#include "framework/base/framework_component.h"

namespace kelvario {

// Knows whether the network is reachable: whether the game has a server at all, and whether the latest request of
// any layer reached one. The game keeps no connection open, so that is all there is to know about the network.
class NetworkComponent final : public FrameworkComponent {
public:
    // False without a server. With one, true until a request has found no connection, and again once one gets through.
    bool IsReachable() const { return m_HasServer && m_LastRequestArrived; }
    // The application tells it at launch.
    void SetHasServer(bool hasServer) { m_HasServer = hasServer; }

protected:
    void OnCreate() override;

private:
    bool m_HasServer = true;
    bool m_LastRequestArrived = true;
};

}  // namespace kelvario

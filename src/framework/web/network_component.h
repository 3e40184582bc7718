#pragma once

#include "framework/base/framework_component.h"

namespace kelvario {

// Knows whether the framework's latest request or download reached a server. The game keeps no connection open, so
// that is all there is to know about the network.
class NetworkComponent final : public FrameworkComponent {
public:
    // True until a request has found otherwise.
    bool IsReachable() const { return m_IsReachable; }
    void SetReachable(bool isReachable) { m_IsReachable = isReachable; }

private:
    bool m_IsReachable = true;
};

}  // namespace kelvario

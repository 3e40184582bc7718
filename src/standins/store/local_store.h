#pragma once

#include "engine/core/handle.h"
#include "services/offers/store_platform.h"

namespace kelvario {

class SceneObject;

// The in-app store's stand-in. A purchase is a sheet to confirm or cancel, and costs nothing.
class LocalStore final : public IStorePlatform, public Tracked {
public:
    // For tests.
    bool failsToStart = false;

    StoreServicesState ServicesState() const override { return m_ServicesState; }
    void InitializeServices(const std::string& environment, std::function<void()> onFinished) override;
    void Initialize(std::vector<IAPConfigModel> products, std::function<void(StoreInitStatus)> onStatus) override;
    void Buy(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override;

private:
    void OpenSheet(const std::string& sku, const std::function<void(PurchaseResult)>& answer);

    StoreServicesState m_ServicesState = StoreServicesState::Uninitialized;
    std::vector<IAPConfigModel> m_Products;
    bool m_IsStarted = false;
    Handle<SceneObject> m_Sheet;
};

}  // namespace kelvario

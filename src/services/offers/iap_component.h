#pragma once

#include "data/remote/remote_config.h"
#include "framework/base/framework_component.h"
#include "services/offers/store_platform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kelvario {

// The game's side of in-app purchases: it knows the products on offer, runs a purchase through the store and credits
// bullion packs. Any other good is granted by the screen that sold it, in its result handler.
class IAPComponent final : public FrameworkComponent {
public:
    // The store is saved once it has run with true. The handler may outlive the screen that asked.
    using ResultHandler = std::function<void(bool ok, const std::string& text)>;

    // Takes the offers from the remote configuration as it is now, and starts the store the first time.
    void InitConfig();
    bool IsInitSuccess() const { return _isInitSuccess; }

    // Never null; empty before InitConfig.
    std::shared_ptr<const IAPConfig> IapConfig() const { return {m_Config, &m_Config->iap_config}; }
    std::shared_ptr<const kelvario::ShopConfig> ShopConfig() const { return {m_Config, &m_Config->shop_config}; }
    // Null and empty for an unknown sku.
    std::shared_ptr<const IAPInfo> GetIapInfo(std::string_view sku) const;
    std::string GetProductId(std::string_view sku) const;

    void Purchase(std::string_view from, const IAPInfo& info, ResultHandler resultHandler,
                  const std::function<void()>& onViewClosed = {});

private:
    void InitStore();
    void OnPurchaseResult(const IAPInfo& info, const PurchaseResult& result, const ResultHandler& resultHandler);
    void Grant(const IAPInfo& info, const std::string& text, const ResultHandler& resultHandler);

    std::shared_ptr<const RemoteConfig> m_Config = std::make_shared<RemoteConfig>();
    bool _isInitSuccess = false;
};

}  // namespace kelvario

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvario {

enum class ProductType { Consumable, NonConsumable, Subscription };

// One product as the store is told about it.
struct IAPConfigModel {
    std::string ProductId{};
    std::string SKU{};
    ProductType Type = ProductType::Consumable;
};

enum class StoreServicesState { Uninitialized, Initializing, Initialized };
enum class StoreInitStatus { NotInitialize, IsInitializing, InitializeFailed, InitializeSuccessful };
enum class PurchaseCode {
    PurchaseSuccessful,
    NotInitialized,
    ProductUnavailable,
    ExistingPurchasePending,
    UserCancelled
};

struct PurchaseResult {
    PurchaseCode code = PurchaseCode::PurchaseSuccessful;
    std::string message{};

    bool IsSuccess() const { return code == PurchaseCode::PurchaseSuccessful; }
};

// What the game asks of an in-app store. Every callback runs exactly once, in a later frame; all but that of
// InitializeServices on the main thread.
class IStorePlatform {
public:
    virtual ~IStorePlatform() = default;

    virtual StoreServicesState ServicesState() const = 0;
    virtual void InitializeServices(const std::string& environment, std::function<void()> onFinished) = 0;
    virtual void Initialize(std::vector<IAPConfigModel> products, std::function<void(StoreInitStatus)> onStatus) = 0;
    virtual void Buy(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) = 0;
};

}  // namespace kelvario

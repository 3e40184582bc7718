/*
 * Takes the shop and product lists from the remote configuration, registers the products with the
 * store and turns each purchase result into goods, saved data and analytics. InitConfig must come
 * first, because it supplies the configuration that the lookups, InitStore and Grant read. A
 * purchase then goes from Purchase through the store to OnPurchaseResult, which calls Grant on
 * success and reports the failure otherwise. Results arrive after Purchase has returned, so the
 * callbacks carry their own copies of the product and the handler.
 */
#include "services/offers/iap_component.h"

#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "framework/ui/ui_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_events.h"
#include "game/user_log_data_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/sdk/logger_utils.h"
#include "services/sdk/sdk_platforms.h"
#include "ui/ui_extension.h"

#include <algorithm>
#include <array>

namespace kelvario {
namespace {

constexpr Vec2 kBubblePosition{0, 1.115F};
constexpr int kBubbleLayer = 9999;

// The names stand in the order of PurchaseCode, so a new code needs its name at the same place. A
// value past the end makes at() throw.
std::string_view NameOf(PurchaseCode code) {
    constexpr std::array kNames{"PurchaseSuccessful", "NotInitialized", "ProductUnavailable", "ExistingPurchasePending",
                                "UserCancelled"};
    return kNames.at(static_cast<std::size_t>(code));
}

// An unknown type falls back to Consumable with a warning, so one odd entry doesn't keep the other
// products from being registered.
ProductType ProductTypeOf(const IAPInfo& info) {
    if (info.iap_type == "NonConsumable") {
        return ProductType::NonConsumable;
    }
    if (info.iap_type == "Subscription") {
        return ProductType::Subscription;
    }
    if (info.iap_type != "Consumable") {
        Log::Warning("The product \"{}\" has the unknown type \"{}\" and is sold as a consumable.", info.sku,
                     info.iap_type);
    }
    return ProductType::Consumable;
}

// An empty handler is allowed and simply skipped.
void Report(const IAPComponent::ResultHandler& resultHandler, bool ok, const std::string& text) {
    if (resultHandler) {
        Guarded([&] { resultHandler(ok, text); });
    }
}

void CountPurchase(const IAPInfo& info) {
    UserLogDataComponent& playLog = *GameComponentCenter::Log;
    playLog.TotalIapTimes.Add();
    playLog.TotalIapPrice.Add(static_cast<float>(info.price));
}

}  // namespace

KV_REGISTER_COMPONENT(IAPComponent);

void IAPComponent::InitConfig() {
    m_Config = RemoteConfigCache::Instance().Config();
    const auto& store = Sdks().Store;
    // A later InitConfig replaces m_Config but leaves a store alone that is already starting or
    // running. Without a store nothing starts, and IsInitSuccess stays false.
    if (store && store->ServicesState() == StoreServicesState::Uninitialized) {
        // The store may finish on another thread, so the next step is posted to the main thread
        // before it touches the component.
        store->InitializeServices("production",
                                  [this, self = Owner(this)] { MainThread::Post(self, [this] { InitStore(); }); });
    }
}

void IAPComponent::InitStore() {
    std::vector<IAPConfigModel> products;
    for (const IAPInfo& info : m_Config->iap_config.iap_list) {
        products.push_back({info.product_id, info.sku, ProductTypeOf(info)});
    }
    Sdks().Store->Initialize(std::move(products), [self = Handle(this)](StoreInitStatus status) {
        // Every status but InitializeSuccessful counts as a failure, and the event is fired in
        // both cases so that listeners learn the outcome.
        self->_isInitSuccess = status == StoreInitStatus::InitializeSuccessful;
        GameComponentCenter::Event->Fire(self.Get(), IAPInitCompleteEventArgs::Create(self->_isInitSuccess));
    });
}

std::shared_ptr<const IAPInfo> IAPComponent::GetIapInfo(std::string_view sku) const {
    const std::vector<IAPInfo>& products = m_Config->iap_config.iap_list;
    const auto found = std::ranges::find(products, sku, &IAPInfo::sku);
    // The returned pointer shares ownership of the whole configuration, so the product stays valid
    // after InitConfig has put a newer one in m_Config.
    return found == products.end() ? nullptr : std::shared_ptr<const IAPInfo>(m_Config, &*found);
}

std::string IAPComponent::GetProductId(std::string_view sku) const {
    const auto info = GetIapInfo(sku);
    return info ? info->product_id : "";
}

void IAPComponent::Purchase(std::string_view /*from*/, const IAPInfo& info, ResultHandler resultHandler,
                            const std::function<void()>& /*onViewClosed*/) {
    UIExtension::OpenUIForm(EnumUIForm::PurchasedLoading, {}, false, false);
    // The product is captured by value, since the caller's reference may be gone when the store
    // answers.
    const auto onResult = [self = Handle(this), info, handler = std::move(resultHandler)](
                              const PurchaseResult& result) { self->OnPurchaseResult(info, result, handler); };
    if (Sdks().Store) {
        Sdks().Store->Buy(info.product_id, onResult);
    } else {
        // Posted rather than called at once, so that the handler runs after Purchase has returned,
        // just as it does with a real store.
        MainThread::Post(this, [onResult] { onResult({PurchaseCode::NotInitialized}); });
    }
}

void IAPComponent::OnPurchaseResult(const IAPInfo& info, const PurchaseResult& result,
                                    const ResultHandler& resultHandler) {
    GameComponentCenter::UI->CloseAllLoadingUIForms();
    UIExtension::CloseUIForm(EnumUIForm::PurchasedLoading);

    // A cancelled purchase without a message gives "Result : False; ErrorCode : UserCancelled;
    // ErrorMessage : ".
    const std::string text = fmt::format("Result : {}; ErrorCode : {}; ErrorMessage : {}",
                                         result.IsSuccess() ? "True" : "False", NameOf(result.code), result.message);
    if (result.IsSuccess()) {
        // Granting and counting come before the save, so that the goods and the purchase totals
        // are both in it.
        Grant(info, text, resultHandler);
        CountPurchase(info);
        // What was paid for must not wait for the next regular save.
        GameComponentCenter::Setting->Save();
    } else {
        Report(resultHandler, false, text);
        AnimationExtension::ShowBubble("Purchase failed.", kBubblePosition, kBubbleLayer);
    }

    BehaviorTrackerUtil::TrackBuyIapEvent(result.IsSuccess(), NameOf(result.code), info.sku, info.price,
                                          info.product_id);
    // The tracker above hears of failures too, while these two loggers get completed purchases
    // only.
    if (result.IsSuccess()) {
        LoggerUtils::AFLogPurchase(info);
        LoggerUtils::FBLogPurchase(info);
    }
}

void IAPComponent::Grant(const IAPInfo& info, const std::string& text, const ResultHandler& resultHandler) {
    // Held for the whole method, because category points into this configuration and would dangle
    // if it were released.
    const auto shop = ShopConfig();
    const StoreCategory* category = shop->shop_offer_config.GetCategory(StoreCategoryType::Bullion);
    // Not a bullion pack, so nothing is credited here: the handler is told of the success and
    // grants the goods itself.
    if (category == nullptr || std::ranges::count(category->bullion_items, info.sku, &ShopBullion::sku) == 0) {
        Report(resultHandler, true, text);
        return;
    }
    for (const ShopBullion& pack : category->bullion_items) {
        if (pack.sku == info.sku) {
            // The bullion is credited before the event and the handler, so both run with the
            // change already made.
            Player().ChangeBullion(true, pack.count, "iap");
            GameComponentCenter::Event->FireNow(this, IAPBuySuccessEventArgs::Create(info.sku));
            Report(resultHandler, true, "");
        }
    }
}

}  // namespace kelvario

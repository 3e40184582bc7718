/*
 * Plays the part of a store by posting its answers to the main thread instead of calling back
 * directly. Initialize has to have succeeded before Buy opens a sheet, and one sheet at a time may
 * be open. The sheet's answer travels back through the same callback that reports refusals, so
 * each outcome reaches the caller in the same way.
 */
#include "standins/store/local_store.h"

#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/core/main_thread.h"
#include "engine/scene/object_template.h"
#include "standins/store/store_sheet.h"

#include <algorithm>

namespace kelvario {

void LocalStore::InitializeServices(const std::string& /*environment*/, std::function<void()> onFinished) {
    m_ServicesState = StoreServicesState::Initializing;
    MainThread::Post(this, [this, onFinished = std::move(onFinished)] {
        m_ServicesState = StoreServicesState::Initialized;
        onFinished();
    });
}

void LocalStore::Initialize(std::vector<IAPConfigModel> products, std::function<void(StoreInitStatus)> onStatus) {
    m_Products = std::move(products);
    MainThread::Post(this, [this, onStatus = std::move(onStatus)] {
        // The flag is read when the posted call runs, so a change made after Initialize was called
        // can still count.
        m_IsStarted = !failsToStart;
        onStatus(m_IsStarted ? StoreInitStatus::InitializeSuccessful : StoreInitStatus::InitializeFailed);
    });
}

void LocalStore::Buy(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) {
    // Binds a copy of onResult, so the lambda can itself be copied into the sheet's signal and
    // called after Buy has returned.
    const auto answer = [this, onResult = std::move(onResult)](PurchaseResult result) {
        MainThread::Post(this, std::bind_front(onResult, std::move(result)));
    };
    const auto product = std::ranges::find(m_Products, productId, &IAPConfigModel::ProductId);
    // The order decides which refusal is given when several apply. The product is dereferenced in
    // the last branch alone, after the test against end(). A sheet that fails to open is reported
    // as an unavailable product.
    if (!m_IsStarted) {
        answer({PurchaseCode::NotInitialized, "The store has not started."});
    } else if (m_Sheet) {
        answer({PurchaseCode::ExistingPurchasePending, "Another purchase is open."});
    } else if (product == m_Products.end() || !Guarded([&] { OpenSheet(product->SKU, answer); })) {
        answer({PurchaseCode::ProductUnavailable, "The store does not sell this."});
    }
}

void LocalStore::OpenSheet(const std::string& sku, const std::function<void(PurchaseResult)>& answer) {
    m_Sheet = Instantiate(*Assets::LoadNamed<ObjectTemplate>("StandIns/StoreSheet"));
    StoreSheet& sheet = *m_Sheet->GetComponent<StoreSheet>();
    sheet.ShowProduct(sku);
    // Captures a copy of the callback, since the reference does not outlast Buy. The sheet
    // destroys itself after answering, and Buy relies on m_Sheet then testing as empty.
    sheet.onAnswered.Connect(this, [answer](bool isConfirmed) {
        answer({isConfirmed ? PurchaseCode::PurchaseSuccessful : PurchaseCode::UserCancelled});
    });
}

}  // namespace kelvario

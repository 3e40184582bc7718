#include "ui/game_form_ex.h"

namespace kelvario {

// Covers the screen while the store is at work. IAPComponent opens and closes it.
class PurchasedLoading final : public GameFormEx {};

KV_REGISTER_COMPONENT(PurchasedLoading);

}  // namespace kelvario

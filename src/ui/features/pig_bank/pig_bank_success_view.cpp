/*
 * Shows the amount passed in at the opening and plays the bullion animation with it at the
 * closing. The amount is kept in a member because OnClose() needs it after OnOpen()'s argument has
 * gone.
 */
#include "ui/features/pig_bank/pig_bank_success_view.h"

#include <string>

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/effects/animation_extension.h"

namespace kelvario {
namespace {

constexpr int kFlyLevel = 5;
constexpr int kFlyLayer = 1101;

}  // namespace

KV_REGISTER_COMPONENT(PigBankSuccessView);

void PigBankSuccessView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnContinue);
    KV_FIELD(fields, _txtCount);
}

void PigBankSuccessView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnContinue->onClick.Connect(this, [this] { Close(); });
}

void PigBankSuccessView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The type must be exactly int; with anything else the cast gives null and the earlier count
    // stays.
    if (const int* count = std::any_cast<int>(&userData)) {
        _count = *count;
    }
    _txtCount->SetText("<sprite index=1> " + std::to_string(_count));
}

void PigBankSuccessView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // A shut-down closes the page without starting the animation.
    if (!isShutdown) {
        AnimationExtension::GetBullionAnimation(_count, kFlyLevel, kFlyLayer, false);
    }
}

}  // namespace kelvario

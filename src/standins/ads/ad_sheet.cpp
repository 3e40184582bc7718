/*
 * Runs a countdown on a full-screen sheet. Update adds up time and redraws until m_Seconds is
 * reached, and End reports the outcome and removes the sheet, whether by time or by the close
 * button.
 */
#include "standins/ads/ad_sheet.h"

#include "engine/core/clocks.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

#include <fmt/core.h>

#include <cmath>

namespace kelvario {

KV_REGISTER_COMPONENT(AdSheet);

void AdSheet::Bind(Fields& fields) {
    fields("close", m_Close);
    fields("progress", m_Progress);
    fields("countdown", m_Countdown);
    fields("seconds", m_Seconds);
}

void AdSheet::OnCreate() {
    m_Close->onClick.Connect(this, [this] { End(false); });
    ShowProgress();
}

void AdSheet::Update() {
    m_Elapsed += Time::RealDelta();
    if (m_Elapsed < m_Seconds) {
        ShowProgress();
    } else {
        End(true);
    }
}

void AdSheet::ShowProgress() {
    m_Progress->SetFillAmount(m_Elapsed / m_Seconds);
    // With 5 seconds in all and 1.2 gone, the bar is at 0.24 and the text says 4. m_Seconds must
    // be above 0, as it is the divisor.
    m_Countdown->SetText(fmt::format("Reward in {}", std::ceil(m_Seconds - m_Elapsed)));
}

void AdSheet::End(bool wasWatched) {
    // Emitted before the object is destroyed, while the signal still exists.
    onEnded.Emit(wasWatched);
    Object().Destroy();
}

}  // namespace kelvario

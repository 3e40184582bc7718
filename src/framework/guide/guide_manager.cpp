/*
 * Keeps an ordered list of guides and a current one, and lets the helper judge which is due. A
 * helper must be set and InitGuide called before a guide can start. UpdateModule then counts real
 * time and triggers the checks, and CompleteGuide frees the place for the next guide.
 */
#include "framework/guide/guide_manager.h"

#include <algorithm>

#include "framework/base/framework_error.h"

namespace kelvario {

void GuideManager::InitGuide() {
    if (!m_GuideHelper) {
        throw FrameworkError("Guide helper is invalid.");
    }
    m_GuideItems = m_GuideHelper->InitGuide();
}

void GuideManager::CheckAllGuide(const std::any& userData) {
    m_Timer = 0;
    if (IsGuiding()) {
        return;
    }
    // The helper may delete guides while it judges them, so the loop walks a copy that keeps them
    // alive, and the search skips those no longer listed.
    const GuideList guides = m_GuideItems;
    for (const auto& guide : guides) {
        const bool stillListed = std::ranges::find(m_GuideItems, guide) != m_GuideItems.end();
        if (stillListed && m_GuideHelper->CheckGuide(*guide, userData)) {
            // Set before the guide runs, so that a CompleteGuide call made during ExecuteGuide
            // clears it.
            m_CurrentGuide = guide;
            m_GuideHelper->ExecuteGuide(*guide);
            return;
        }
    }
}

void GuideManager::DeleteGuide(IGuideItem* guide) {
    if (guide) {
        // OnDelete comes first, because erasing the list's pointer may destroy the guide.
        guide->OnDelete();
        std::erase_if(m_GuideItems, [guide](const auto& listed) { return listed.get() == guide; });
    }
}

void GuideManager::CompleteGuide() {
    m_CurrentGuide.reset();
    // The timer is put at the full interval, so the next update checks at once.
    m_Timer = static_cast<float>(m_CheckInterval);
}

void GuideManager::UpdateModule(float /*elapseSeconds*/, float realElapseSeconds) {
    m_Timer += realElapseSeconds;
    if (m_Timer >= static_cast<float>(m_CheckInterval)) {
        CheckAllGuide();
    }
    // The local pointer keeps the guide alive if its own OnUpdate completes it.
    if (const auto guide = m_CurrentGuide) {
        guide->OnUpdate();
    }
}

void GuideManager::Shutdown() {
    m_GuideItems.clear();
    m_CurrentGuide.reset();
    if (m_GuideHelper) {
        m_GuideHelper->UnloadGuide();
    }
}

}  // namespace kelvario

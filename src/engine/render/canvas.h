#pragma once

#include "engine/scene/component.h"

namespace kelvario {

// Lifts its object and all below it to a sorting order of their own, and out of the masks above. Everything is drawn by
// rising order, and within one order as it comes in the hierarchy. What has no canvas above it has order 0.
class Canvas : public Component {
public:
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // While this is off the canvas has no effect.
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides) { m_OverrideSorting = overrides; }

    void Bind(Fields& fields) override;

private:
    int m_SortingOrder = 0;
    bool m_OverrideSorting = true;
};

// Fades its object and all below it, and can let the pointer pass through them or switch their controls off.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    void Bind(Fields& fields) override;

private:
    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;
    bool m_Interactable = true;
};

}  // namespace kelvario

#pragma once

#include "engine/render/graphic.h"

namespace kelvario {

enum class EFlipType { Horizontal, Vertical, HorizontalAndVertical };

// Mirrors the graphic on its object about the middle of its rectangle. The children stay as they are.
class UiFlip final : public MeshModifier {
public:
    EFlipType FlipType() const { return m_FlipType; }
    void SetFlipType(EFlipType type) { m_FlipType = type; }
    bool IsFlip() const { return m_IsFlip; }
    void SetIsFlip(bool isFlip) { m_IsFlip = isFlip; }

    void ModifyMesh(Mesh& mesh) override;
    void Bind(Fields& fields) override;

private:
    EFlipType m_FlipType = EFlipType::Horizontal;
    bool m_IsFlip = false;
};

}  // namespace kelvario

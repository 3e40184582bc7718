#pragma once

#include <cstdint>

#include "data/data_enums.h"
#include "engine/core/math.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class HorizontalLayout;
class Image;
class Text;

// What the chest bubble is opened with: which chest, and the point of the world that it hangs from.
struct ChestShopTipModel {
    EnumBox Type = EnumBox::None;
    Vec2 Pos{};

    static ChestShopTipModel Create(EnumBox type, Vec2 pos) { return {type, pos}; }
    void Clear() { *this = {}; }
};

// The chance of one card quality, in the chest bubble.
class ChestShopTipItem final : public Component {
public:
    void Init(TypeOfCollectionQuality type, int prob);
    void Bind(Fields& fields) override;

private:
    Handle<Image> imgBg;
    Handle<Text> txtProb;
    Handle<Text> txtQuality;
};

// The bubble that tells what a chest of the shop may hold. The next touch anywhere closes it.
class ChestShopTipView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void LateUpdate() override;

    void Fill();

    Handle<Text> txtTitle;
    Handle<SceneObject> tsfContent;
    Handle<HorizontalLayout> layoutGroup;
    Handle<SceneObject> tsfBg;
    Handle<SceneObject> item;

    ChestShopTipModel m_Model;
    std::uint64_t m_PressesAtOpening = 0;
};

}  // namespace kelvario

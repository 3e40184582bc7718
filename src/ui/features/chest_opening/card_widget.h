#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace kelvario {

class Image;
class Text;
struct DRCollection;

// How cards are pictured and described, wherever they show.
namespace CardLook {

inline constexpr std::string_view kFolder = "Collection";

// The bonus at that level; a card that is not owned shows that of level 1.
double Bonus(const DRCollection& card, int level);
// Its size with its unit, such as "15%".
std::string BonusText(const DRCollection& card, int level);
// What the card does, with the bonus in green.
std::string Description(const DRCollection& card, int level);
// The copies that the level after this one costs; none at the top level.
std::optional<int> NextLevelCost(int level);

}  // namespace CardLook

// What the card of the collection and the card that flies out of a chest have in common: a frame of its quality, its
// picture and name, and the bar of its spare copies.
class CardWidget : public Component {
public:
    int CardID() const { return m_Id; }

    void Bind(Fields& fields) override;

protected:
    explicit CardWidget(float barWidth) : m_BarWidth(barWidth) {}

    void ShowFace(const DRCollection& card);
    // At the top level a label takes the place of the bar.
    void ShowProgress(const DRCollection& card, int level, int copies);
    void ShowCopies(int copies, int cost);
    void FillBar(double copies, int cost);

    int m_Id = 0;
    Handle<Image> imgQualityBg;
    Handle<SceneObject> imgNewTip;

private:
    float m_BarWidth;
    Handle<Image> imgCollectionIcon;
    Handle<Text> _txtName;
    Handle<SceneObject> objProgress;
    Handle<Image> imgProgressBg;
    Handle<SceneObject> imgProgressBar;
    Handle<Text> txtProgressValue;
    Handle<Text> txtProgressMax;
};

}  // namespace kelvario

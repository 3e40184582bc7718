#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Text;
struct DRCollection;

// One card, large, with its level and its bonus. It is opened with the card's id.
class CollectionDetailView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void OnOpen(const std::any& userData) override;

    void ShowCard(const DRCollection& card, int level);
    void ShowProgress(const DRCollection& card, int level, int copies);

    Handle<Button> btnClose;
    Handle<SceneObject> objProgress;
    Handle<SceneObject> objMax;
    Handle<Image> imgQualityBg;
    Handle<Image> imgCollectionIcon;
    Handle<SceneObject> imgProgressBar;
    Handle<Image> imgBuffIcon;
    Handle<Image> imgProgressBg;
    Handle<Text> txtCollectionName;
    Handle<Text> txtLevel;
    Handle<Text> txtProgress;
    Handle<Text> txtDes;
    Handle<Text> txtBuff;

    int m_Id = 0;
};

}  // namespace kelvario

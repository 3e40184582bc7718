#pragma once

#include "data/data_enums.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class Text;

// The badge on a tab of the bottom bar: how many items of its type the player can afford right now.
class UpgradeTip final : public ListeningWidget {
public:
    void SetUI();
    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;

    EnumUpgradeType upgradeType = EnumUpgradeType::Property;
    Handle<SceneObject> tipObj;
    Handle<Text> countTxt;
};

}  // namespace kelvario

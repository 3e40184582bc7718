#pragma once

#include "ui/features/debug/debug_widget.h"

// The debug tools that change what the player has reached.
namespace kelvario {

class Dropdown;

// Jumps to another map of the normal world.
class ChangeMap final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void GoToChosenMap() const;

    Handle<TextField> _inputMapId;
    Handle<Button> _btnOk;
    int _mapId = 0;
};

// Hands out each of the currencies, and fans.
class ChangeMoney final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<TextField> _inputMoney;
    Handle<TextField> _inputBullion;
    Handle<TextField> _inputFans;
    Handle<TextField> _inputCoin;
    Handle<TextField> _inputPigBank;
};

// Adds to the score of the task box.
class ChangeScore final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<TextField> _inputScore;
};

// Sets the level of one card, of one quality or of all cards.
class UnlockCollection final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<TextField> ifSingleCollectionLevel;
    Handle<TextField> ifQualityCollectionLevel;
    Handle<TextField> ifAllCollectionLevel;
    Handle<Dropdown> ddQuality;
    Handle<Button> _btnReset;
};

}  // namespace kelvario

#pragma once

#include "ui/features/debug/debug_widget.h"

// The debug tools that change how the game runs.
namespace kelvario {

class Text;
class Toggle;

// Moves the player to another user group, which ends the game so that the next start reads that group's tables.
class ChangeGroup final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<TextField> _inputMapId;
    Handle<Button> _btnOk;
    int _groupId = 0;
};

// Reads the tables anew, and shows the folder in which their copies lie.
class DataRefresh final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<Button> _btnOpenDir;
    Handle<Button> _btnRefresh;
};

// Shows the two ranges of the flying donations.
class FlyMoneyConfig final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<TextField> _inputTime;
    Handle<TextField> _inputInstantTime;
};

// Replaces the base incomes for this run.
class IdleBaseConfig final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void Edit(const Handle<TextField>& input, const std::string& configName) const;

    Handle<TextField> _inputIdleBase;
    Handle<TextField> _inputTapBase;
};

// Stops and resumes the crediting of income.
class PauseGame final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void ShowState() const;

    Handle<Button> _btnPause;
    Handle<Text> _textPause;
};

// Lets a tap on any task row complete it.
class TaskComplete final : public DebugWidget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<Toggle> _tog;
    Handle<Text> _txtTog;
};

}  // namespace kelvario

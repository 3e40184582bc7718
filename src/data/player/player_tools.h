#pragma once

#include "data/data_enums.h"
#include "data/rows/reward_rows.h"

#include <map>

namespace kelvario {

class CountDownTimer;

// Uses tools, and runs the countdowns of the timed ones: the energy drink, coffee and pizza.
class PlayerTools {
public:
    using Timers = std::map<int, std::shared_ptr<CountDownTimer>>;

    // Returns the money paid; 0 for a timed tool.
    double UseTool(const DRTools& toolInfo);
    // Seconds that one use of a timed tool gives.
    int GetToolUseTime(const DRTools& toolInfo) const;
    // Starts or extends a timed tool.
    void UseTimeTool(int type, int useTime);
    void RemoveTimeTool(int toolId);
    void ClearTools();

    bool IsToolInUse(EnumTools type) const;
    // The running countdowns by tool id.
    const Timers& ToolsTimer() const { return m_ToolsTimer; }
    // Minutes left, rounded up.
    int GetEnergyDrinkDuration() const;
    int GetCoffeeDuration() const;
    int GetPizzaDuration() const;

    void SaveToolRemainTime() const;
    void InitToolsRemainTime();

protected:
    // Stops every countdown without ending its tool.
    void CancelToolTimers();

private:
    void CreateTimer(int type, std::int64_t remainTime);
    int MinutesLeft(EnumTools type) const;

    Timers m_ToolsTimer;
};

}  // namespace kelvario

/*
 * The ids by which code names a sound: SoundExtension casts a value to int and looks it up in the
 * sound table, while 0 is caught before the lookup and means no sound.
 */
#pragma once

namespace kelvario {

// The rows of the sound table.
enum class EnumSound : int {
    None = 0,
    GameBGM1 = 10001,
    TapMoneyLoop = 10006,
    BtnClose = 10007,
    OpenUI1 = 10008,
    OpenUI2 = 10009,
    FansRewardTip = 10010,
    StarStart = 10011,
    StarEnd = 10012,
    NextMap = 10013,
    IapBuy = 10014,
    MapItemUpgrade = 10015,
    DoUpgrade = 10016,
    GetGold = 10017,
    GetCash = 10018,
    TaskComplete = 10019,
    ToolActive = 10020,
    BtnBuyTool = 10021,
    BtnClick = 10022,
};

}  // namespace kelvario

#include "pace/simulated_player.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>

#include "data/modules/data_map.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "play/driver.h"
#include "play/scene_query.h"

namespace kelvario {
namespace {

// Where the finger goes down to go live: the studio, wherever no button or page covers it.
constexpr std::string_view kStudio = "TapArea";
// A tap and the page that it opens take this long to play out, and a page that loads its contents this long.
constexpr double kTapSeconds = 0.4;
constexpr double kPageSeconds = 1.5;
// Tasks and fans are looked at this often: a player glances at them, but not with every press.
constexpr double kChoresEverySeconds = 20;
// A page that stays open this long although it was answered holds the game up.
constexpr double kStuckSeconds = 90;
// How far one swipe scrolls an upgrade list, and how many it takes at most to find a row.
constexpr float kSwipe = 700;
constexpr int kSwipesPerList = 6;
constexpr int kTaskRows = 3;
// What the task chest's hint says once its points are all in.
constexpr std::string_view kTaskChestFull = "tap it to open";
// The live event's icon is looked at this often, in seconds of play, and a season whose map is finished is left alone
// for this long, in seconds of the clock.
constexpr double kEventLookEverySeconds = 60;
constexpr std::int64_t kFinishedSeasonRestSeconds = std::int64_t{6} * 3600;
// A transition between the worlds takes a few seconds; this long means that it never ends.
constexpr double kWorldChangeLimitSeconds = 60;

}  // namespace

SimulatedPlayer::SimulatedPlayer(Driver& driver, PlayerHabits habits) : m_Driver(driver), m_Habits(habits) {}

std::vector<MapPace> SimulatedPlayer::PlayThrough(int lastMapId) {
    m_Current = {.mapId = Player().CurrentMapId(), .sittings = 1};
    m_MapStartSeconds = m_PlaySeconds;
    m_SittingStartSeconds = m_PlaySeconds;
    m_UpgradesOnMap = Player().CurrentUpgradeCount();
    while (m_Current.mapId <= lastMapId) {
        if (m_PlaySeconds > m_Habits.limitHours * 3600) {
            throw PlayError(fmt::format("map {} is still not finished after {} hours of play", m_Current.mapId,
                                        m_Habits.limitHours));
        }
        PlayOneRound();
        if (m_PlaySeconds - m_SittingStartSeconds >= m_Habits.sittingMinutes * 60) {
            TakeABreak();
        }
    }
    return m_Finished;
}

// One press of the studio, and what the player does with the finger free until the next.
void SimulatedPlayer::PlayOneRound() {
    CloseWhatCovers();
    m_Driver.Press(kStudio);
    Advance(m_Habits.pressSeconds);
    m_Driver.Release();

    const double freeUntil = m_PlaySeconds + m_Habits.pressSeconds * (1 - m_Habits.holdShare) / m_Habits.holdShare;
    CatchDonations();
    BuyUpgrades();
    if (m_PlaySeconds >= m_NextChoresSeconds) {
        ClaimTasks();
        ClaimFans();
        OpenChests();
        m_NextChoresSeconds = m_PlaySeconds + kChoresEverySeconds;
    }
    MoveOnIfFinished();
    if (Player().IsInEvent()) {
        PlayInTheEvent();
    } else if (m_Habits.joinsEvents) {
        JoinTheEvent();
    }
    CatchDonations();
    if (m_PlaySeconds < freeUntil) {
        Advance(freeUntil - m_PlaySeconds);
    }
}

void SimulatedPlayer::Advance(double seconds) {
    while (seconds > 0) {
        const double step = std::min(seconds, 1.0);
        m_Driver.Wait(step);
        m_PlaySeconds += step;
        seconds -= step;
        FinishMapIfChanged();
        NoteFirstUpgrade();
        if (step == 1.0) {
            SampleOneSecond();
        }
    }
}

void SimulatedPlayer::NoteFirstUpgrade() {
    if (Player().IsLoadAllData() && !Player().IsInEvent() && m_Current.firstUpgradeSeconds < 0 &&
        Player().CurrentUpgradeCount() > m_UpgradesOnMap) {
        m_Current.firstUpgradeSeconds = m_PlaySeconds - m_MapStartSeconds;
    }
}

void SimulatedPlayer::SampleOneSecond() {
    if (!Player().IsLoadAllData()) {
        return;
    }
    // Waiting means that the map still has levels to sell and the money buys none of them.
    if (AnythingLeftOnMap() && !AnythingToBuy()) {
        m_WaitSeconds += 1;
        MapPace& map = Player().IsInEvent() ? m_Event : m_Current;
        map.longestWaitSeconds = std::max(map.longestWaitSeconds, m_WaitSeconds);
    } else {
        m_WaitSeconds = 0;
    }
}

void SimulatedPlayer::FinishMapIfChanged() {
    // A trip into the event world is no change of map.
    if (!Player().IsLoadAllData() || m_CareerDone || Player().IsInEvent()) {
        return;
    }
    // The career's last map leads nowhere: it is finished once everything on it is bought.
    const bool lastOneDone = DataOf<DataMap>().IsCurrentMapIdLastMap() && !AnythingLeftOnMap();
    if (Player().CurrentNormalMapId() == m_Current.mapId && !lastOneDone) {
        return;
    }
    m_Current.playMinutes = (m_PlaySeconds - m_MapStartSeconds) / 60;
    m_Finished.push_back(m_Current);
    if (onMapFinished) {
        onMapFinished(m_Current);
    }
    m_CareerDone = lastOneDone;
    m_Current = {.mapId = lastOneDone ? m_Current.mapId + 1 : Player().CurrentNormalMapId(), .sittings = 1};
    m_MapStartSeconds = m_PlaySeconds;
    m_UpgradesOnMap = Player().CurrentUpgradeCount();
    m_WaitSeconds = 0;
}

// Answers every page above the main view the way a player who pays nothing would, until the studio is in reach.
void SimulatedPlayer::CloseWhatCovers() {
    double stuckFor = 0;
    std::string lastTop;
    for (;;) {
        const std::vector<std::string> forms = SceneQuery::OpenForms();
        if (forms.empty()) {
            throw PlayError("no form is open, not even the main view");
        }
        const std::string& top = forms.back();
        if (top == "MainView" && m_Driver.CanReach(kStudio)) {
            return;
        }
        stuckFor = top == lastTop ? stuckFor : 0;
        lastTop = top;
        if (stuckFor > kStuckSeconds) {
            throw PlayError(fmt::format("{} stays open and covers the studio", top));
        }
        if (!HandleTopForm(top)) {
            Advance(0.5);
            stuckFor += 0.5;
        } else {
            stuckFor += kTapSeconds;
        }
    }
}

bool SimulatedPlayer::HandleTopForm(std::string_view form) {
    const std::string name(form);
    if (form == "MapChangedView") {
        return false;
    }
    if (form == "MapUnlockView") {
        return TryTap("MoveIn");
    }
    if (form == "FansRewardView") {
        return TryTap("FansRewardView/Claim");
    }
    if (form == "OpenChestView") {
        return TryTap("OpenChestView/Mask");
    }
    // Whatever else is open is left by its own close button, or by tapping it, as a story is.
    return TryTap(name + "/Close") || TryTap(name) || TryTap("Close");
}

// A button of the main view is in reach only once the pages and pop-ups left over it are answered, as a player
// closes them before reaching for it.
bool SimulatedPlayer::TapOnMainView(std::string_view target) {
    CloseWhatCovers();
    return TryTap(target);
}

bool SimulatedPlayer::TryTap(std::string_view target) {
    if (!m_Driver.CanReach(target)) {
        return false;
    }
    m_Driver.Tap(target);
    Advance(kTapSeconds);
    return true;
}

void SimulatedPlayer::CatchDonations() {
    while (TapOnMainView("Donation")) {
        CloseWhatCovers();
    }
}

void SimulatedPlayer::BuyUpgrades() {
    for (const EnumUpgradeType type : kUpgradeTypes) {
        if (AffordableOfType(type) > 0) {
            BuyFromList(type);
            CloseWhatCovers();
        }
    }
}

// Opens the list of one type and buys, from the top, every level that the money allows.
void SimulatedPlayer::BuyFromList(EnumUpgradeType type) {
    const std::string tab = fmt::format("Tab{}", static_cast<int>(type));
    if (!TapOnMainView(tab) || !m_Driver.IsOpen("UpgradeView")) {
        return;
    }
    int swipes = 0;
    while (m_Driver.IsOpen("UpgradeView") && AffordableOfType(type) > 0 && swipes <= kSwipesPerList) {
        bool bought = false;
        for (const RowPtr<DRUpgradeItem>& item : DataOf<DataUpgradeItem>().GetUpgradeItemListByType(type)) {
            if (DataExtension::CanAffordNextLevel(item) && TryTap(item->ResourceName + "/Buy")) {
                bought = true;
                break;
            }
        }
        if (!bought) {
            // The row that can be bought is out of sight: the list opens at the first such row, so look below.
            m_Driver.Drag("UpgradeView/Viewport", {0, swipes < kSwipesPerList / 2 ? kSwipe : -kSwipe});
            ++swipes;
        }
    }
    if (m_Driver.IsOpen("UpgradeView")) {
        TryTap(tab);
    }
}

// Once the cards are unlocked the task button opens the screen with the task chest, whose rows are claimed alike.
void SimulatedPlayer::ClaimTasks() {
    if (!TapOnMainView("Tasks") || !(m_Driver.IsOpen("TaskView") || m_Driver.IsOpen("TaskViewBox"))) {
        return;
    }
    for (int row = 1; row <= kTaskRows; ++row) {
        const std::string action = fmt::format("Task[{}]/Action", row);
        if (m_Driver.TextOf(action).find("CLAIM") != std::string::npos) {
            TryTap(action);
        }
    }
    // A full chest says so under it (points just claimed show at the next look), and opens at a tap.
    if (m_Driver.TextOf("ChestBar/Hint").find(kTaskChestFull) != std::string::npos) {
        TryTap("TaskChest");
    }
    // The chest's own page first, then the task screen.
    CloseWhatCovers();
}

void SimulatedPlayer::ClaimFans() {
    if (TapOnMainView("FansButton")) {
        CloseWhatCovers();
    }
}

// Chests hold the cards, whose bonuses last for good.
void SimulatedPlayer::OpenChests() {
    while (TapOnMainView("ChestSlot/Chest/Open")) {
        CloseWhatCovers();
    }
}

void SimulatedPlayer::MoveOnIfFinished() {
    if (m_Driver.TextOf("Dial/Completed").find("NEXT") == std::string::npos || !TapOnMainView("Dial")) {
        return;
    }
    CloseWhatCovers();
    // The transition plays behind the iris; the new map counts from when it is in place.
    while (!Player().IsLoadAllData() || m_Driver.IsOpen("MapChangedView")) {
        Advance(0.5);
    }
}

void SimulatedPlayer::TakeABreak() {
    m_Driver.Away(m_Habits.breakMinutes * 60);
    m_SittingStartSeconds = m_PlaySeconds;
    ++(m_Event.mapId != 0 ? m_Event : m_Current).sittings;
    m_WaitSeconds = 0;
    CloseWhatCovers();
}

void SimulatedPlayer::PlayEvents(int count) {
    while (static_cast<int>(m_EventsFinished.size()) < count) {
        if (m_PlaySeconds > m_Habits.limitHours * 3600) {
            throw PlayError(fmt::format("only {} of {} event maps are finished after {} hours of play",
                                        m_EventsFinished.size(), count, m_Habits.limitHours));
        }
        PlayOneRound();
        if (m_PlaySeconds - m_SittingStartSeconds >= m_Habits.sittingMinutes * 60) {
            TakeABreak();
        }
    }
}

// The entry icon says when a season is on; its page lets the player in.
void SimulatedPlayer::JoinTheEvent() {
    if (m_Event.mapId != 0) {
        // The season ended while the player was inside, and the game brought it home.
        LeaveTheEvent(false);
    }
    if (m_PlaySeconds < m_NextEventLookSeconds || WallClock::UnixSeconds() < m_NextSeasonLook) {
        return;
    }
    m_NextEventLookSeconds = m_PlaySeconds + kEventLookEverySeconds;
    if (!TapOnMainView("EventEntry")) {
        return;
    }
    // The locked and finished seasons open pages of their own, which the player only closes.
    Advance(kPageSeconds);
    if (!m_Driver.IsOpen("EventEnterView") || m_Driver.TextOf("EventEnterView/Bottom/Label") != "go" ||
        !TryTap("EventEnterView/Bottom")) {
        CloseWhatCovers();
        return;
    }
    m_Driver.WaitFor(
        "the event world", [] { return Player().IsInEvent() && Player().IsLoadAllData(); }, kWorldChangeLimitSeconds);
    CloseWhatCovers();
    m_Event = {.mapId = Player().CurrentMapId(), .sittings = 1};
    m_EventStartSeconds = m_PlaySeconds;
    if (std::ranges::find(m_EventsFinished, m_Event.mapId) != m_EventsFinished.end() || !AnythingLeftOnMap()) {
        // This season's map is done already: back to the career until the next season.
        m_NextSeasonLook = WallClock::UnixSeconds() + kFinishedSeasonRestSeconds;
        m_Event = {};
        GoHome();
    }
}

void SimulatedPlayer::PlayInTheEvent() {
    if (m_Event.mapId != 0 && !AnythingLeftOnMap()) {
        LeaveTheEvent(true);
        GoHome();
    }
}

// Books the trip: the event's own minutes, which the career's map does not count.
void SimulatedPlayer::LeaveTheEvent(bool finished) {
    const double seconds = m_PlaySeconds - m_EventStartSeconds;
    m_Event.playMinutes = seconds / 60;
    m_MapStartSeconds += seconds;
    if (finished) {
        m_EventsFinished.push_back(m_Event.mapId);
        m_NextSeasonLook = WallClock::UnixSeconds() + kFinishedSeasonRestSeconds;
    }
    if (onEventPlayed) {
        onEventPlayed(m_Event, finished);
    }
    m_Event = {};
}

void SimulatedPlayer::GoHome() {
    if (TapOnMainView("EventReturn") && m_Driver.IsOpen("EventExitView")) {
        TryTap("Leave");
    }
    m_Driver.WaitFor(
        "the way home", [] { return !Player().IsInEvent() && Player().IsLoadAllData(); }, kWorldChangeLimitSeconds);
    CloseWhatCovers();
}

int SimulatedPlayer::AffordableOfType(EnumUpgradeType type) const {
    const auto items = DataOf<DataUpgradeItem>().GetUpgradeItemListByType(type);
    return static_cast<int>(std::ranges::count_if(items, DataExtension::CanAffordNextLevel));
}

bool SimulatedPlayer::AnythingToBuy() const {
    for (const EnumUpgradeType type : kUpgradeTypes) {
        if (AffordableOfType(type) > 0) {
            return true;
        }
    }
    return false;
}

bool SimulatedPlayer::AnythingLeftOnMap() const {
    return std::ranges::any_of(
        DataOf<DataUpgradeItem>().CurrentMapUpgradeItem(),
        [](const RowPtr<DRUpgradeItem>& item) { return Player().GetNextLevelUpgradeInfoById(item->Id) != nullptr; });
}

}  // namespace kelvario

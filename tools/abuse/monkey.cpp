/*
 * Turns a seeded stream of random numbers into moves of a player, makes them through the Driver
 * and keeps the latest in a short history. Act draws a kind of move first and its details after,
 * so the order of the draws decides the whole run, and an added or dropped draw changes every move
 * behind it. Going back to the main view and checking the income let a caller test between bursts
 * that the game still works, and the history then tells what led to a failure.
 */
#include "abuse/monkey.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "data/player/user_game_data_component.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/keyboard.h"
#include "play/scene_query.h"

namespace kelvario {
namespace {

constexpr std::size_t kHistoryLength = 40;
constexpr int kStepsBack = 80;

// The buttons that leave a page, by the ends of their names, the surest first.
constexpr std::array kWaysBack = {"Close", "Back",  "Exit",    "Ok",   "OK",   "Continue", "Claim", "Collect",
                                  "Skip",  "Later", "Confirm", "Next", "Done", "Cancel",   "No"};

// The Driver takes a point as text in the same argument as a scene path. The rounding happens
// here, before the move is noted, so the history holds exactly the point that was used.
std::string PointText(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

// Texts a player might type: long ones, odd characters, numbers out of range.
constexpr std::array kTypings = {"",
                                 "0",
                                 "-1",
                                 "99999999999999999999",
                                 "1e308",
                                 "nan",
                                 "abc",
                                 "  ",
                                 "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                 "1;2;3",
                                 "%s%n{}"};

}  // namespace

bool IsMainViewOnTop() {
    const auto forms = SceneQuery::OpenForms();
    return !forms.empty() && forms.back() == "MainView";
}

void Monkey::Act() {
    // Of 100 equally likely numbers, 40 tap a target, 15 tap a random point, 10 drag, 10 hold, 15
    // wait and 6 go away. The last 4 type if a field wants text and otherwise run one frame; with
    // allowsAway off, the 6 join them.
    const int kind = Uniform(0, 99);
    if (kind < 40) {
        const std::string target = RandomTarget();
        // Noted before it is made, so a move that throws is already in the history.
        Note("tap " + target);
        m_Driver.Tap(target);
    } else if (kind < 55) {
        const std::string point = RandomPoint();
        Note("tap " + point);
        m_Driver.Tap(point);
    } else if (kind < 65) {
        const std::string from = Uniform(0, 1) == 0 ? RandomTarget() : RandomPoint();
        // Values in braces are evaluated from left to right, so x is drawn before y, as replaying
        // a seed needs.
        const Vec2 distance{static_cast<float>(Uniform(-500, 500)), static_cast<float>(Uniform(-700, 700))};
        Note(fmt::format("drag {} {:.0f} {:.0f}", from, distance.x, distance.y));
        m_Driver.Drag(from, distance);
    } else if (kind < 75) {
        const std::string target = RandomTarget();
        const double seconds = Uniform(0.1, 2.5);
        Note(fmt::format("hold {} {:.2f}", target, seconds));
        m_Driver.Hold(target, seconds);
    } else if (kind < 90) {
        const double seconds = Uniform(0.0, 1.5);
        Note(fmt::format("wait {:.2f}", seconds));
        m_Driver.Wait(seconds);
    } else if (kind < 96 && allowsAway) {
        // From a second to three days, as often a short absence as a long one.
        const double seconds = std::round(std::exp(Uniform(0.0, std::log(3.0 * 86400))));
        // The logarithm is drawn evenly, so about half of the absences last less than 509 seconds,
        // the square root of 259200.
        Note(fmt::format("away {:.0f}", seconds));
        m_Driver.Away(seconds);
    } else if (Keyboard::IsWanted()) {
        const char* text = kTypings[static_cast<std::size_t>(Uniform(0, kTypings.size() - 1))];
        Note(fmt::format("type \"{}\"", text));
        m_Driver.Type(text);
    } else {
        Note("wait one frame");
        m_Driver.RunFrame();
    }
}

bool Monkey::GoBackToMainView() {
    if (Keyboard::IsWanted()) {
        Note("type \"\" (leaving the field)");
        m_Driver.Type("");
    }
    for (int step = 0; step < kStepsBack; ++step) {
        if (IsMainViewOnTop()) {
            return true;
        }
        const auto targets = SceneQuery::TapTargets();
        std::string way;
        // The names are the outer loop, so a Close anywhere wins over a Cancel that comes earlier
        // among the targets. Only the end of a name has to match: PageClose counts as Close.
        for (const char* name : kWaysBack) {
            for (const SceneObject* target : targets) {
                if (target->Name().ends_with(name)) {
                    way = SceneQuery::UniquePath(*target);
                    break;
                }
            }
            if (!way.empty()) {
                break;
            }
        }
        // Some pages close with a tap anywhere, some only after a while.
        if (way.empty() || step % 4 == 3) {
            // Steps 3, 7, 11 and so on come here even with a button found, which gives extra time
            // to a page whose button does nothing yet.
            Note("wait 1 (going back)");
            m_Driver.Wait(1);
            if (step % 8 == 7 && !targets.empty()) {
                way = SceneQuery::UniquePath(*targets[static_cast<std::size_t>(Uniform(0, targets.size() - 1))]);
            }
        }
        // The wait above may have changed the scene since the path was taken, so the button is
        // checked again before the tap.
        if (!way.empty() && m_Driver.CanReach(way)) {
            Note("tap " + way + " (going back)");
            m_Driver.Tap(way);
            m_Driver.Wait(0.5);
        }
    }
    // The loop looks only at the start of a step, so the effect of the last tap is seen here.
    return IsMainViewOnTop();
}

bool Monkey::IsIncomeRunning() {
    // Growth within 1.5 seconds is proof enough. Otherwise the studio is held, if it can be
    // reached, and the money is compared with the same first reading.
    const double before = Player().CurrentMoney();
    m_Driver.Wait(1.5);
    if (Player().CurrentMoney() > before) {
        return true;
    }
    if (m_Driver.CanReach("TapArea")) {
        m_Driver.Hold("TapArea", 2);
    }
    return Player().CurrentMoney() > before;
}

std::string Monkey::History() const {
    std::string lines;
    for (const std::string& move : m_History) {
        lines += "    " + move + "\n";
    }
    return lines;
}

void Monkey::Note(std::string move) {
    // What was on top, and what was aimed at, tell more than the point.
    const auto forms = SceneQuery::OpenForms();
    // The exchange empties the name, so a later move without a target does not inherit it.
    if (!m_LastTargetName.empty()) {
        move += " = " + std::exchange(m_LastTargetName, {});
    }
    m_History.push_back(fmt::format("{} ({}{})", move, forms.empty() ? "" : forms.back(),
                                    Player().IsCalculatingIncome() ? "" : ", no income"));
    if (m_History.size() > kHistoryLength) {
        m_History.pop_front();
    }
}

std::string Monkey::RandomTarget() {
    const auto targets = SceneQuery::TapTargets();
    if (targets.empty()) {
        return RandomPoint();
    }
    const SceneObject& target = *targets[static_cast<std::size_t>(Uniform(0, static_cast<int>(targets.size()) - 1))];
    const auto point = SceneQuery::ReachablePoint(target);
    m_LastTargetName = SceneQuery::UniquePath(target);
    return point ? PointText(*point) : RandomPoint();
}

std::string Monkey::RandomPoint() {
    // The inset of one unit outweighs the rounding in PointText, which moves a point by at most
    // half a unit, so the text never names a place outside the canvas.
    const Rect canvas = Screen::CanvasRect();
    return PointText({static_cast<float>(Uniform(canvas.min.x + 1.0, canvas.max.x - 1.0)),
                      static_cast<float>(Uniform(canvas.min.y + 1.0, canvas.max.y - 1.0))});
}

}  // namespace kelvario

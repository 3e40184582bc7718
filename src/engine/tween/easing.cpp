/*
 * Maps the progress of a motion to a value, either by a named ease or by a curve through given
 * points. The ease shapes are written as "in" forms, and Out and InOut derive the others by
 * mirroring them. One table serves both directions: Evaluate() indexes it by the enumeration, and
 * ParseValue() turns a name's position back into an Ease.
 */
#include "engine/tween/easing.h"

#include <array>

#include "engine/core/markup.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

using Shape = float (*)(float);

float Straight(float t) {
    return t;
}

// Holds the start until Evaluate() returns 1 at the end.
float Jump(float /*t*/) {
    return 0;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// A quarter circle: 0.6 gives 1 - 0.8 = 0.2. Beyond 1 the root would have no real value.
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float kGrowth = 10;
    constexpr float kPeriod = 0.3f;
    return std::exp2(kGrowth * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Four parabolas, each twice as wide as the last; the motion ends at the top of the fourth.
float Bounce(float t) {
    // Widths of 2, 4 and 8, plus the rising half of the last 16, make 22. For t = 0.5, x goes from
    // 11 to 9 to 5 with radius 4, giving 5 * 3 / 64 = 0.234.
    constexpr float kUnits = 22;
    float x = t * kUnits;
    float radius = 1;
    while (x > 2 * radius) {
        x -= 2 * radius;
        radius *= 2;
    }
    constexpr float kLastRadius = 8;
    return x * (2 * radius - x) / (kLastRadius * kLastRadius);
}

// Runs the shape backwards and upside down: for Quad, 0.25 gives 1 - 0.5625 = 0.4375.
template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

// In the order of the enumeration.
constexpr auto kEases = std::to_array<NamedShape>({
    {"Linear", Straight},
    {"Step", Jump},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InCirc", Circ},
    {"OutCirc", Out<Circ>},
    {"InOutCirc", InOut<Circ>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutElastic", Out<Elastic>},
    {"OutBounce", Out<Bounce>},
});
// Catches a missing or surplus entry, but not two that are swapped.
static_assert(kEases.size() == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0 || time >= 1) {
        return Clamp01(time);
    }
    return kEases[static_cast<std::size_t>(ease)].shape(time);
}

Curve::Curve(std::vector<Point> points) : m_Points(std::move(points)) {
    // Stable, so points that share a time keep the order they were given in; at that time
    // Evaluate() takes the last of them.
    std::ranges::stable_sort(m_Points, {}, &Point::time);
}

// Flat at a peak or a valley, so that the line never swings beyond the points that were given.
float Curve::SlopeAt(std::size_t index) const {
    const Point& point = m_Points[index];
    // At either end the point serves as its own neighbour, which leaves the slope of the one
    // adjoining stretch.
    const Point& before = m_Points[index > 0 ? index - 1 : index];
    const Point& after = m_Points[std::min(index + 1, m_Points.size() - 1)];
    if ((point.value - before.value) * (after.value - point.value) < 0) {
        return 0;
    }
    // Evaluate() asks just for the two ends of a stretch with some length, so the times differ
    // here.
    return (after.value - before.value) / (after.time - before.time);
}

// An empty curve returns the time itself, and outside the points the nearest end value holds. In
// between it is a cubic that meets both points with the slopes from SlopeAt(). For 0:0, 0.5:0.8,
// 1:1 at time 0.25, t is 0.5 and the slopes are 1.6 and 1, so bend is 0.3 and the result 0.4 +
// 0.0375 = 0.4375.
float Curve::Evaluate(float time) const {
    if (m_Points.empty()) {
        return time;
    }
    const auto next = std::ranges::upper_bound(m_Points, time, {}, &Point::time);
    if (next == m_Points.begin() || next == m_Points.end()) {
        return next == m_Points.begin() ? m_Points.front().value : m_Points.back().value;
    }
    const auto index = static_cast<std::size_t>(next - m_Points.begin());
    const Point& previous = m_Points[index - 1];
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float bend = SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t;
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) + bend * span * t * (1 - t);
}

bool ParseValue(std::string_view text, Ease& value) {
    const auto found = std::ranges::find(kEases, text, &NamedShape::name);
    if (found == kEases.end()) {
        return false;
    }
    value = static_cast<Ease>(found - kEases.begin());
    return true;
}

// Reads "time:value" pairs separated by commas, such as "0:0,0.5:1,1:0", in whatever order.
// `value` is replaced only once the whole text has been read.
bool ParseValue(std::string_view text, Curve& value) {
    std::vector<Curve::Point> points;
    for (const std::string& entry : Strings::Split(text, ',')) {
        const std::vector<std::string> halves = Strings::Split(entry, ':');
        Curve::Point& point = points.emplace_back();
        if (halves.size() != 2 || !ParseValue(halves[0], point.time) || !ParseValue(halves[1], point.value)) {
            return false;
        }
    }
    value = Curve(std::move(points));
    return true;
}

}  // namespace kelvario

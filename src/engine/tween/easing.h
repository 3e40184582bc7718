#pragma once

#include <string_view>
#include <vector>

namespace kelvario {

// The shape of a motion. "In" starts slowly, "Out" ends slowly; Step stays at the start until the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// How far a motion has come when the share `time` (0 to 1) of its duration has passed.
float Evaluate(Ease ease, float time);

// A hand-made easing: a smooth line through its points. Without points it is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    struct Point {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Point> points);

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Point> m_Points;
};

// Content writes an ease by its name ("OutBack") and a curve as its points ("0:0, 0.7:1.1, 1:1").
bool ParseValue(std::string_view text, Ease& value);
bool ParseValue(std::string_view text, Curve& value);

}  // namespace kelvario

/*
 * Builds tweens for the position, scale, size, rotation, colour and other values of objects. Most
 * functions choose a getter and a setter and pass them through Drive and Between to Start, which
 * wraps them in a ValueTimeline and gives it to the TweenRunner; paths go through Follow instead.
 * Making a tween does not read the start value yet: that happens in the Begin function at the
 * first Show, which returns the painter that writes the value from then on.
 */
#include "engine/tween/tweens.h"

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace kelvario::Tweens {
namespace {

// One of the pairs of numbers that an object has.
struct Property {
    // Pointers to members let DriveBoth, DriveAxis and Follow be written once for all the pairs
    // below.
    Vec2 (Transform::*get)() const;
    void (Transform::*set)(Vec2);
};

constexpr Property kWorld{&Transform::WorldPosition, &Transform::SetWorldPosition};
constexpr Property kLocal{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kAnchored{&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property kSizeDelta{&Transform::SizeDelta, &Transform::SetSizeDelta};
constexpr std::size_t kX = 0;
constexpr std::size_t kY = 1;

Tween Start(Owner owner, float seconds, ValueTimeline::Begin begin) {
    return TweenRunner::Start(std::move(owner), std::make_shared<ValueTimeline>(seconds, std::move(begin)));
}

template <class T>
T Sum(T a, T b) {
    if constexpr (std::is_same_v<T, Color>) {
        // A relative Tint therefore adds to all four channels, alpha included.
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    } else {
        return a + b;
    }
}

template <class T, class Read, class Show>
Tween Between(Owner owner, Read read, T to, float seconds, Show show) {
    return Start(std::move(owner), seconds, [=](bool isRelative) {
        const T from = read();
        // Both ends are fixed here, once: a start of 3 with `to` 2 runs to 5 when relative and to
        // 2 otherwise. A restart or a further loop uses the same two values and does not add the
        // amount again.
        const T end = isRelative ? Sum(from, to) : to;
        // At exactly 1 the end value is shown as it is, because interpolating in floating point
        // might miss it by a rounding error.
        return [=](float progress) { show(progress == 1 ? end : Lerp(from, end, progress)); };
    });
}

// `get` and `set` are members of the target, or functions that take it first.
template <class Holder, class T, class Get, class Set>
Tween Drive(const Handle<Holder>& target, Get get, Set set, T to, float seconds) {
    // The empty Tween ignores whatever is chained to it, so callers need no check of their own.
    if (!target) {
        return {};
    }
    // SetOwner can make the tween outlive its target, so the handle is tested at each use. With
    // the target gone, `to` serves as a start value that needs no object.
    const auto read = [=] { return target ? std::invoke(get, *target) : to; };
    return Between(target, read, to, seconds, [=](T value) {
        if (target) {
            std::invoke(set, *target, value);
        }
    });
}

Tween DriveBoth(const Target& object, Property property, Vec2 to, float seconds) {
    return Drive(object, property.get, property.set, to, seconds);
}

// The other axis is left to whatever else moves it meanwhile.
Tween DriveAxis(const Target& object, Property property, std::size_t axis, float to, float seconds) {
    const auto get = [=](const Transform& transform) { return (transform.*property.get)()[axis]; };
    const auto set = [=](Transform& transform, float value) {
        // The pair is read afresh for each paint. With MoveX and MoveY running together, a pair
        // kept from the start would keep putting the other axis back.
        Vec2 both = (transform.*property.get)();
        both[axis] = value;
        (transform.*property.set)(both);
    };
    return Drive(object, get, set, to, seconds);
}

// Travels by length, so long and short legs are passed at the same speed. For (0, 0), (3, 0), (3,
// 1) the length is 4; progress 0.5 gives distance 2, which is two thirds of the first leg: (2, 0).
// An ease that overshoots is held at the ends. `points` must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& points, float progress) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += (points[i] - points[i - 1]).Length();
    }
    float distance = Clamp01(progress) * length;
    for (std::size_t i = 1; i < points.size() && progress < 1; ++i) {
        const float leg = (points[i] - points[i - 1]).Length();
        // Being strict, this also passes over a leg of length zero, which would otherwise be
        // divided by.
        if (distance < leg) {
            return Lerp(points[i - 1], points[i], distance / leg);
        }
        distance -= leg;
    }
    return points.back();
}

Tween Follow(const Target& object, Property property, std::vector<Vec2> points, float seconds) {
    if (!object) {
        return {};
    }
    return Start(object, seconds, [=, points = std::move(points)](bool isRelative) {
        // The route begins where the object is when the tween begins, so it has at least one
        // point, and with no points given the object stays in place.
        std::vector<Vec2> route{std::invoke(property.get, *object)};
        for (const Vec2 point : points) {
            // Relative points count from the start, not from the point before: from (1, 1), the
            // points (1, 0) and (2, 0) lead to (2, 1) and (3, 1).
            route.push_back(isRelative ? route.front() + point : point);
        }
        return [=](float progress) { std::invoke(property.set, *object, PointAlong(route, progress)); };
    });
}

}  // namespace

Tween Move(const Target& object, Vec2 to, float seconds) {
    return DriveBoth(object, kWorld, to, seconds);
}

Tween MoveX(const Target& object, float to, float seconds) {
    return DriveAxis(object, kWorld, kX, to, seconds);
}

Tween MoveY(const Target& object, float to, float seconds) {
    return DriveAxis(object, kWorld, kY, to, seconds);
}

Tween LocalMove(const Target& object, Vec2 to, float seconds) {
    return DriveBoth(object, kLocal, to, seconds);
}

Tween LocalMoveX(const Target& object, float to, float seconds) {
    return DriveAxis(object, kLocal, kX, to, seconds);
}

Tween LocalMoveY(const Target& object, float to, float seconds) {
    return DriveAxis(object, kLocal, kY, to, seconds);
}

Tween AnchoredMove(const Target& object, Vec2 to, float seconds) {
    return DriveBoth(object, kAnchored, to, seconds);
}

Tween AnchoredMoveX(const Target& object, float to, float seconds) {
    return DriveAxis(object, kAnchored, kX, to, seconds);
}

Tween AnchoredMoveY(const Target& object, float to, float seconds) {
    return DriveAxis(object, kAnchored, kY, to, seconds);
}

Tween Scale(const Target& object, Vec2 to, float seconds) {
    return DriveBoth(object, kScale, to, seconds);
}

Tween ScaleX(const Target& object, float to, float seconds) {
    return DriveAxis(object, kScale, kX, to, seconds);
}

Tween ScaleY(const Target& object, float to, float seconds) {
    return DriveAxis(object, kScale, kY, to, seconds);
}

Tween SizeDelta(const Target& object, Vec2 to, float seconds) {
    return DriveBoth(object, kSizeDelta, to, seconds);
}

Tween Scale(const Target& object, float to, float seconds) {
    return Scale(object, Vec2{to, to}, seconds);
}

Tween Path(const Target& object, std::vector<Vec2> worldPoints, float seconds) {
    return Follow(object, kWorld, std::move(worldPoints), seconds);
}

Tween LocalPath(const Target& object, std::vector<Vec2> points, float seconds) {
    return Follow(object, kLocal, std::move(points), seconds);
}

Tween Rotate(const Target& object, float degrees, float seconds) {
    // Takes the angles as plain numbers: if the rotation reads 350, going to 10 turns back through
    // 340 degrees.
    return Drive(object, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds);
}

Tween RotateShortestWay(const Target& object, float degrees, float seconds) {
    constexpr float kFullTurn = 360;
    const auto nearestEqualAngle = [=](const Transform& transform) {
        // The remainder lies between -180 and 180, so the start is replaced by an equal angle at
        // most half a turn from the goal. From 350 to 10 it is -20, the start becomes -10, and the
        // object turns 20 degrees forward.
        return degrees + std::remainder(transform.LocalRotation() - degrees, kFullTurn);
    };
    return Drive(object, nearestEqualAngle, &Transform::SetLocalRotation, degrees, seconds);
}

Tween Fade(const Handle<Graphic>& graphic, float alpha, float seconds) {
    return Drive(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(const Handle<CanvasGroup>& group, float alpha, float seconds) {
    return Drive(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(const Handle<Graphic>& graphic, Color to, float seconds) {
    return Drive(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(const Handle<Image>& image, float amount, float seconds) {
    return Drive(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MaterialFloat(Owner owner, std::shared_ptr<Material> material, std::string name, float to, float seconds) {
    if (!material) {
        return {};
    }
    // The functions hold the shared pointer and a copy of the name, so the material lives at least
    // as long as the tween. The owner only decides when the tween ends.
    const auto read = [=] { return material->GetFloat(name); };
    return Between(std::move(owner), read, to, seconds, [=](float value) { material->SetFloat(name, value); });
}

Tween Value(Owner owner, double from, double to, float seconds, std::function<void(double)> show) {
    // The start is fixed by the caller, so unlike the other tweens this one does not depend on
    // what the value is when it begins.
    const auto read = [from] { return from; };
    return ValueFrom(std::move(owner), read, to, seconds, std::move(show));
}

Tween ValueFrom(Owner owner, std::function<double()> read, double to, float seconds, std::function<void(double)> show) {
    // `read` runs after the delay, or when a sequence first reaches the tween, and not again after
    // that.
    return Between(std::move(owner), std::move(read), to, seconds, std::move(show));
}

void KillAll(const Owner& owner, bool complete) {
    for (const auto& timeline : TweenRunner::Alive()) {
        // An owner that is not set matches nothing, so it cannot end the tweens that have no owner
        // either. Alive leaves out nested tweens, so what is inside a sequence ends through the
        // owner of the sequence.
        if (owner.IsSet() && timeline->options.owner == owner) {
            // Going through a handle checks again that the time line is alive, since a callback of
            // one killed earlier in this loop may have ended it.
            Tween(timeline).Kill(complete);
        }
    }
}

int AliveCount() {
    // A sequence counts as one, however many tweens it holds.
    return static_cast<int>(TweenRunner::Alive().size());
}

}  // namespace kelvario::Tweens

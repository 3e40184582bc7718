#pragma once

#include <cstddef>

namespace kelvario {

constexpr std::size_t kHorizontal = 0;
constexpr std::size_t kVertical = 1;

// A component that knows how large its object would like to be. Widths are settled first, so a preferred height may
// depend on the object's present width. It calls SceneObject::InvalidateLayout when its answers change.
class LayoutSource {
public:
    // A negative answer means no opinion.
    virtual float PreferredSize(std::size_t axis) const = 0;

    // The share of the left-over room that it takes.
    virtual float FlexibleSize(std::size_t /*axis*/) const { return -1.0f; }

    // Among the sources of one object the highest with an opinion counts.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

}  // namespace kelvario

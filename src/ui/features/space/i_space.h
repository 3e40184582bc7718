#pragma once

#include <functional>

namespace kelvario {

class SceneObject;

// One piece of the blogger's room as the room editor sees it: it draws a level, previews one with a pulsing overlay,
// flashes when one is applied, and has an edit button that opens its level bar.
class ISpace {
public:
    virtual ~ISpace() = default;

    // The category of the room table.
    virtual int Id() const = 0;
    // How far the room must move up to keep the piece above the raised level bar.
    virtual float OffsetY() const = 0;
    virtual SceneObject* TsfEdit() const = 0;

    virtual void SetUI(int level) = 0;
    virtual void Apply(int level, std::function<void()> complete) = 0;
    virtual void ShowEditBtn(bool state) = 0;
    virtual void Preview(int level) = 0;
};

}  // namespace kelvario

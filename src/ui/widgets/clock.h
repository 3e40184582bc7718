#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class Animator;

// A clock icon whose hands go round while a countdown runs.
class Clock final : public Component {
public:
    void Play();
    void Stop();

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Animator> animClock;
};

}  // namespace kelvario

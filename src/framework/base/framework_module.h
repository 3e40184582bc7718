#pragma once

namespace kelvario {

// A part of the framework that takes a turn in every frame and is shut down at the end of the run.
class FrameworkModule {
public:
    // Modules with a higher priority update earlier and shut down later.
    enum Priorities {
        kProcedurePriority = -2,
        kDefaultPriority = 0,
        kResourcePriority = 3,
        kTransferPriority = 5,
        kObjectPoolPriority = 6,
        kEventPriority = 7,
    };

    virtual ~FrameworkModule() = default;

    virtual int ModulePriority() const { return kDefaultPriority; }
    virtual void UpdateModule(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void Shutdown() {}
};

}  // namespace kelvario

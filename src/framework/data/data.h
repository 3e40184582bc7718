#pragma once

#include <string>

#include "engine/core/handle.h"

namespace kelvario {

// The life cycle of a data module: Init once, then Preload, (ready), Load, Unload as often as the tables change, and
// Shutdown at the end.
class IData {
public:
    virtual ~IData() = default;

    virtual std::string Name() const = 0;
    virtual void Init() = 0;
    virtual void Preload() = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Shutdown() = 0;
};

// An object that loads balance tables and answers questions about them.
class Data : public IData, public Tracked {
public:
    // "Data." and the name of the class, such as "Data.DataMap".
    std::string Name() const override;
    static std::string NameOf(const std::type_info& type);

    // Whether everything that Preload asked for has arrived, so that Load may be called.
    virtual bool IsPreloadReady() const { return true; }
};

}  // namespace kelvario

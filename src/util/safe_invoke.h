#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/log.h"

namespace kelvario {

namespace DelegateInvokeExtensions {

// Calls a callback that may be empty, and logs what it throws instead of passing that on. In both cases the result is
// the empty value of its type. The callback is copied, so it may replace itself or destroy its holder.
template <typename Result, typename... Parameters, typename... Arguments>
Result SafeInvoke(std::function<Result(Parameters...)> callback, Arguments&&... arguments) {
    try {
        if (callback) {
            return callback(std::forward<Arguments>(arguments)...);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return Result();
}

}  // namespace DelegateInvokeExtensions

using DelegateInvokeExtensions::SafeInvoke;

}  // namespace kelvario

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvario {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
// null or void, boolean, int, long, double, String, or any other object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

// An object or a class on the Java side of a phone. What Java throws reaches the caller as an exception.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue GetStatic(std::string_view field) = 0;
};

// The way to Java. A port to Android implements it; the desktop has none.
class JavaBridge {
public:
    // Runs on whichever thread Java calls from.
    using ProxyHandler = std::function<void(std::string_view method, const JavaArguments& arguments)>;

    static constexpr std::string_view kPlayerClass = "com.kelvario.engine.Player";

    virtual ~JavaBridge() = default;

    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef NewObject(std::string_view className, const JavaArguments& arguments) = 0;
    // A Java object that implements the interface by calling the handler.
    virtual JavaRef NewProxy(std::string_view interfaceName, ProxyHandler handler) = 0;

    JavaValue CurrentActivity() { return FindClass(kPlayerClass)->GetStatic("currentActivity"); }
};

// A Java String, with null read as "".
inline std::string JavaText(const JavaValue& value) {
    return std::holds_alternative<std::monostate>(value) ? "" : std::get<std::string>(value);
}

}  // namespace kelvario

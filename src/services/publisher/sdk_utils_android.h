#pragma once

#include "engine/platform/java_bridge.h"
#include "engine/platform/json_fwd.h"

namespace kelvario {

// One of the publisher's Java facade classes. Its instance is asked for anew for every call.
class JavaFacade {
public:
    JavaFacade(std::shared_ptr<JavaBridge> java, std::string_view className);

    JavaBridge& Java() const { return *m_Java; }
    JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;
    // Calls the method on the object that the instance's getter returns.
    JavaValue CallOn(std::string_view getter, std::string_view method, const JavaArguments& arguments = {}) const;

private:
    std::shared_ptr<JavaBridge> m_Java;
    JavaValue m_CurrentActivity;
    JavaRef m_Class;
};

// A map is a JSON object; null stands for an empty one.
namespace SDKUtilsAndroid {

JavaRef ConvertDictionaryToJavaString(JavaBridge& java, const Json& map);
// Throws std::invalid_argument for a value that is no boolean, text or number.
JavaRef ConvertDictionaryToJavaMap(JavaBridge& java, const Json& map);

}  // namespace SDKUtilsAndroid
}  // namespace kelvario

/*
 * Carries calls and JSON data across the Java bridge. A facade looks up its class and the current
 * activity once, when it is made, and passes that activity to getInstance before each call. The
 * converters turn a JSON object into a Java string or a HashMap.
 */
#include "services/publisher/sdk_utils_android.h"

#include "engine/platform/json.h"

#include <stdexcept>

namespace kelvario {
namespace {

// Text crosses the bridge as it is, while booleans and numbers need a Java wrapper object.
// Integers become Double too, so 3 arrives as 3.0.
JavaValue Box(JavaBridge& java, const Json& value) {
    if (value.is_boolean()) {
        return java.NewObject("java.lang.Boolean", {value.get<bool>()});
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (!value.is_number()) {
        throw std::invalid_argument(JsonUtility::Write(value) + " is not a number.");
    }
    return java.NewObject("java.lang.Double", {value.get<double>()});
}

}  // namespace

JavaFacade::JavaFacade(std::shared_ptr<JavaBridge> java, std::string_view className)
    : m_Java(std::move(java)), m_CurrentActivity(m_Java->CurrentActivity()), m_Class(m_Java->FindClass(className)) {}

JavaValue JavaFacade::Call(std::string_view method, const JavaArguments& arguments) const {
    return std::get<JavaRef>(m_Class->CallStatic("getInstance", {m_CurrentActivity}))->Call(method, arguments);
}

JavaValue JavaFacade::CallOn(std::string_view getter, std::string_view method, const JavaArguments& arguments) const {
    // The getter must return an object, since std::get throws std::bad_variant_access for any
    // other kind of value.
    return std::get<JavaRef>(Call(getter))->Call(method, arguments);
}

JavaRef SDKUtilsAndroid::ConvertDictionaryToJavaString(JavaBridge& java, const Json& map) {
    // Written directly, a null would become the text "null" instead of "{}".
    return java.NewObject("java.lang.String", {JsonUtility::Write(map.is_null() ? Json::object() : map)});
}

JavaRef SDKUtilsAndroid::ConvertDictionaryToJavaMap(JavaBridge& java, const Json& map) {
    JavaRef hashMap = java.NewObject("java.util.HashMap", {});
    for (const auto& entry : map.items()) {
        hashMap->Call("put", {entry.key(), Box(java, entry.value())});
    }
    return hashMap;
}

}  // namespace kelvario

#include "services/publisher/quillon_android.h"

#include "engine/core/log.h"

namespace kelvario {
namespace {

constexpr std::string_view kSdkClass = "com.quillon.sdk.external.QuillonSdk";
constexpr std::string_view kInitializationListener = "com.quillon.sdk.external.QuillonSdk$SdkInitializationListener";
constexpr std::string_view kResultListener = "com.quillon.sdk.external.IResult";

JavaRef QuillonSdkInitializationProxy(JavaBridge& java, std::function<void()> sdkInitializedCallback) {
    const auto handler = [callback = std::move(sdkInitializedCallback)](std::string_view method, const JavaArguments&) {
        if (method == "onSdkInitialized" && callback) {
            callback();
        }
    };
    return java.NewProxy(kInitializationListener, handler);
}

}  // namespace

QuillonSdkAndroid::QuillonSdkAndroid(std::shared_ptr<JavaBridge> java) : m_Sdk(std::move(java), kSdkClass) {}

void QuillonSdkAndroid::InitializedSdk(std::function<void()> sdkInitializedEvent) {
    m_Sdk.Call("initializeSdk", {QuillonSdkInitializationProxy(m_Sdk.Java(), std::move(sdkInitializedEvent))});
}

void QuillonSdkAndroid::ShowIDFAView(std::string_view name) {
    Log::Info("Android:{}", name);
}

JavaValue QuillonSdkAndroid::CallSettings(std::string_view method, const JavaArguments& arguments) {
    return m_Sdk.CallOn("getSettings", method, arguments);
}

QuillonUserServiceAndroid::QuillonUserServiceAndroid(std::shared_ptr<JavaBridge> java)
    : m_Sdk(std::move(java), kSdkClass) {}

JavaValue QuillonUserServiceAndroid::Call(std::string_view method, const JavaArguments& arguments) {
    return m_Sdk.CallOn("getUserService", method, arguments);
}

JavaRef QuillonUserServiceAndroid::QuillonResultProxy(const QuillonCallbacks& callbacks) {
    return m_Sdk.Java().NewProxy(kResultListener, [callbacks](std::string_view method, const JavaArguments& arguments) {
        if (method == "onSuccess") {
            callbacks.Succeed(JavaText(arguments.at(0)), std::get<std::int32_t>(arguments.at(1)));
        } else if (method == "onFail") {
            callbacks.Fail(std::get<std::int32_t>(arguments.at(0)), JavaText(arguments.at(1)));
        }
    });
}

}  // namespace kelvario

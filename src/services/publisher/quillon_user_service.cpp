#include "services/publisher/quillon_user_service.h"

#include "services/publisher/quillon_android.h"
#include "services/publisher/quillon_user_service_editor.h"
#include "services/sdk/sdk_platforms.h"

namespace kelvario {

void QuillonCallbacks::Succeed(const std::string& result, int code) const {
    if (success) {
        success(result, code);
    }
}

void QuillonCallbacks::Fail(int code, const std::string& message) const {
    if (failed) {
        failed(code, message);
    }
}

QuillonUserService::QuillonUserService() {
    if (Sdks().Java) {
        userService = std::make_unique<QuillonUserServiceAndroid>(Sdks().Java);
    } else {
        userService = std::make_unique<QuillonUserServiceEditor>();
    }
}

}  // namespace kelvario

#include "services/publisher/quillon_sdk.h"

#include "services/publisher/quillon_android.h"
#include "services/publisher/quillon_sdk_editor.h"
#include "services/sdk/sdk_platforms.h"

namespace kelvario {

QuillonSdk::QuillonSdk() {
    if (Sdks().Java) {
        sdk = std::make_unique<QuillonSdkAndroid>(Sdks().Java);
    } else {
        sdk = std::make_unique<QuillonSdkEditor>();
    }
}

}  // namespace kelvario

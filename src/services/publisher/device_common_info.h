/*
 * Describes a device through one interface, with a made-up implementation and a set of free
 * functions for callers. Each free function asks CommonInfo for the current object and passes the
 * call on, so callers depend on neither the implementing class nor its lifetime. Apart from the
 * channel, which goes straight to the preferences, the functions keep no state of their own.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvario {

// Called with true once the device's facts are ready.
using QuillonUserServiceDeviceFetchResult = std::function<void(bool isReady)>;

// The facts by which the publisher's user service tells one device from another.
class IQuillonUserServiceDeviceCommonInfo {
public:
    virtual ~IQuillonUserServiceDeviceCommonInfo() = default;

    // The answer comes through the callback, which lets an implementation finish later; callers
    // shouldn't count on it having run when this returns.
    virtual void StartFetch(const QuillonUserServiceDeviceFetchResult& result) = 0;
    virtual std::string CountryCode() = 0;
    virtual int TimeZone() = 0;
    virtual std::string DeviceId() = 0;
    virtual std::string AdvertiseId() = 0;
    virtual std::string OriginalDeviceId() = 0;
    virtual std::string OriginalAdvertiseId() = 0;
    virtual std::string LocalizedModel() = 0;
    virtual std::string DeviceModel() = 0;
    virtual std::string ScreenResolution() = 0;
    virtual std::string OSTypeVersion() = 0;
    virtual std::string Platform() = 0;
    virtual std::string NewtworkConfig() = 0;
    // Null means that there is no carrier to name, which a caller can tell apart from a carrier
    // with an empty name.
    virtual std::optional<std::string> Carrier() = 0;
    virtual std::string DeviceSavedUserName() = 0;
    virtual std::string LocalLanguageCode() = 0;
    virtual void DeleteUserFromDevice() = 0;
    virtual std::string MCCMNC() = 0;
    virtual void ShowATTView(const std::string& name) = 0;
};

// A made-up phone, for runs without a real one.
class QuillonUserServiceDeviceCommonInfoEditor final : public IQuillonUserServiceDeviceCommonInfo {
public:
    // Digits and lower-case letters.
    static std::string GenerateRandomString(int length);

    void StartFetch(const QuillonUserServiceDeviceFetchResult& result) override;
    std::string CountryCode() override { return "US"; }
    int TimeZone() override { return 8; }
    std::string DeviceId() override { return "3e07c4a1f92bd0e6"; }
    std::string AdvertiseId() override { return "7c2e90ab-41d3-4f6e-9b05-d28a61c4e3f7"; }
    // Goes through DeviceId, so the original and the current id stay equal when the constant above
    // is changed.
    std::string OriginalDeviceId() override { return DeviceId(); }
    // Follows AdvertiseId in the same way, so this device never looks as if its advertising id had
    // been reset.
    std::string OriginalAdvertiseId() override { return AdvertiseId(); }
    std::string LocalizedModel() override { return "iPhone"; }
    // Holds characters outside ASCII, so code that sends or stores the model has to cope with
    // multi-byte text.
    std::string DeviceModel() override { return "Black001中文"; }
    std::string ScreenResolution() override { return "600*800"; }
    std::string OSTypeVersion() override { return "11.2"; }
    std::string Platform() override { return "Android"; }
    std::string NewtworkConfig() override { return "Without_NetHelper"; }
    // Gives callers the null case, so they must check the value before reading it.
    std::optional<std::string> Carrier() override { return std::nullopt; }
    std::string DeviceSavedUserName() override { return "kelvario-test-user-0123456789abcdefghijklmno"; }
    std::string LocalLanguageCode() override { return "US"; }
    // Does nothing, so DeviceSavedUserName returns the same name after a delete as before it.
    void DeleteUserFromDevice() override {}
    // Empty rather than null, unlike Carrier, because the return type has no null.
    std::string MCCMNC() override { return ""; }
    void ShowATTView(const std::string&) override {}
};

// The facts of the device that the game runs on.
namespace QuillonUserServiceDeviceCommonInfoFetcher {

// The one place that chooses the implementation. The functions below call it anew each time and
// hold no reference, so a different choice here reaches all of them.
IQuillonUserServiceDeviceCommonInfo& CommonInfo();
// Saves the channel that the game was installed from.
void SetChannel(const std::string& channel);

// Whether the callback runs before this returns is up to the implementation; with the editor class
// it does.
inline void StartFetch(const QuillonUserServiceDeviceFetchResult& result) {
    CommonInfo().StartFetch(result);
}
inline std::string CountryCode() {
    return CommonInfo().CountryCode();
}
inline int TimeZone() {
    return CommonInfo().TimeZone();
}
inline std::string DeviceId() {
    return CommonInfo().DeviceId();
}
inline std::string AdvertiseId() {
    return CommonInfo().AdvertiseId();
}
inline std::string OriginalDeviceId() {
    return CommonInfo().OriginalDeviceId();
}
inline std::string OriginalAdvertiseId() {
    return CommonInfo().OriginalAdvertiseId();
}
inline std::string LocalizedModel() {
    return CommonInfo().LocalizedModel();
}
inline std::string DeviceModel() {
    return CommonInfo().DeviceModel();
}
inline std::string ScreenResolution() {
    return CommonInfo().ScreenResolution();
}
inline std::string OSTypeVersion() {
    return CommonInfo().OSTypeVersion();
}
inline std::string Platform() {
    return CommonInfo().Platform();
}
inline std::string NewtworkConfig() {
    return CommonInfo().NewtworkConfig();
}
// Passes null through unchanged, so the check for a missing carrier is left to the caller.
inline std::optional<std::string> Carrier() {
    return CommonInfo().Carrier();
}
inline std::string DeviceSavedUserName() {
    return CommonInfo().DeviceSavedUserName();
}
inline std::string LocalLanguageCode() {
    return CommonInfo().LocalLanguageCode();
}
inline void DeleteUserFromDevice() {
    CommonInfo().DeleteUserFromDevice();
}
inline std::string MCCMNC() {
    return CommonInfo().MCCMNC();
}
// The name is handed on as it is; the editor class ignores it and shows nothing.
inline void ShowATTView(const std::string& name) {
    CommonInfo().ShowATTView(name);
}

}  // namespace QuillonUserServiceDeviceCommonInfoFetcher
}  // namespace kelvario

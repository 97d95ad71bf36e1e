#include "services/local/local_platform.h"

#include "engine/async/waits.h"
#include "engine/system/url.h"

namespace services {

void LocalCrashReporter::Log(std::string_view line) {
    Record("Log", {{"message", line}});
}

void LocalCrashReporter::LogException(const std::exception_ptr& error) {
    Record("LogException", {{"message", MessageOf(error)}});
}

void LocalCrashReporter::SetUserId(std::string_view id) {
    Record("SetUserId", {{"id", id}});
}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    Record("SetCustomKey", {{"key", key}, {"value", value}});
}

void LocalCrashReporter::ReportUncaughtExceptionsAsFatal(bool fatal) {
    Record("ReportUncaughtExceptionsAsFatal", {{"fatal", fatal}});
}

void LocalLinkOpener::Open(const std::string& link) {
    // An empty link is dropped before it is recorded, so it leaves no trace.
    if (link.empty())
        return;
    Record("Open", {{"url", link}});
    if (_opensLinks)
        Url::Open(link);
}

Value LocalAndroidBridge::CallActivity(std::string_view method, const ValueList& args) {
    Record("CallActivity", {{"method", method}, {"args", args}});
    return {};
}

std::string LocalAndroidBridge::GetPackageName() {
    return Application::Facts().identifier;
}

// The package name is ignored: whichever package is asked about, the device's one version code is
// the answer.
int LocalAndroidBridge::GetVersionCode(std::string_view) {
    return Device().versionCode;
}

Task<StoreUpdate::Info> LocalStoreUpdate::RequestInfo() {
    Record("RequestInfo");
    // The device is read after the wait, so the result reflects its settings in the frame that
    // answers.
    co_await NextFrame();
    const SimulatedDevice::Update& update = Device().update;
    co_return Info{update.checkError,
                   update.available ? Availability::UpdateAvailable : Availability::UpdateNotAvailable};
}

Task<StoreUpdate::Error> LocalStoreUpdate::StartUpdate(Info, Options options) {
    Record("StartUpdate",
           {{"immediate", options.immediate}, {"allowAssetPackDeletion", options.allowAssetPackDeletion}});
    co_await NextFrame();
    co_return Device().update.startError;
}

} // namespace services

#pragma once

#include "services/android_bridge.h"
#include "services/crash_reporter.h"
#include "services/link_opener.h"
#include "services/local/stand_in.h"
#include "services/store_update.h"

namespace services {

// Turns each report into a record under "crashes" and sends nothing elsewhere.
class LocalCrashReporter final : public CrashReporter, public StandIn {
public:
    explicit LocalCrashReporter(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "crashes") {}

    void Log(std::string_view line) override;
    void LogException(const std::exception_ptr& error) override;
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void ReportUncaughtExceptionsAsFatal(bool fatal) override;
};

/// Records the link, and in the real program also hands it to the desktop.
class LocalLinkOpener final : public LinkOpener, public StandIn {
public:
    // The surroundings are passed on by copy, not moved, because the next initializer still reads
    // them.
    explicit LocalLinkOpener(std::shared_ptr<Surroundings> surroundings)
        : StandIn(surroundings, "links"), _opensLinks(surroundings->opensLinks) {}

    void Open(const std::string& link) override;

private:
    // Taken once at construction; a later change to the surroundings doesn't reach it.
    bool _opensLinks;
};

/// The activity has no methods of its own: a call is recorded and answers none.
class LocalAndroidBridge final : public AndroidBridge, public StandIn {
public:
    explicit LocalAndroidBridge(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "android") {}

    Value CallActivity(std::string_view method, const ValueList& args) override;
    std::string GetPackageName() override;
    int GetVersionCode(std::string_view packageName) override;
};

// Draws no update screen: the outcome of both steps comes from the device's settings.
class LocalStoreUpdate final : public StoreUpdate, public StandIn {
public:
    explicit LocalStoreUpdate(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "update") {}

    Task<Info> RequestInfo() override;
    Task<Error> StartUpdate(Info info, Options options) override;
};

} // namespace services

#pragma once

#include "engine/base/value.h"
#include "services/service.h"

#include <string>
#include <string_view>

namespace services {

/// Calls into the app's current Android activity.
class AndroidBridge : public Service<AndroidBridge> {
public:
    virtual Value CallActivity(std::string_view method, const ValueList& args) = 0;
    virtual std::string GetPackageName() = 0;
    /// The `versionCode` that the package manager holds for a package.
    virtual int GetVersionCode(std::string_view packageName) = 0;
};

} // namespace services

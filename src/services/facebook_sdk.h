#pragma once

#include "engine/base/value.h"
#include "services/service.h"

#include <functional>
#include <optional>
#include <string_view>

namespace services {

/// The social network's SDK, as far as app events go. Its app id and client token are its own configuration.
class FacebookSdk : public Service<FacebookSdk> {
public:
    /// `onHideUnity` hears false while the SDK's own screens cover the game, and true when they hand it back. Any
    /// thread may call it; the completion comes on the main thread, or on the caller's.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    /// Any thread may call it.
    virtual void LogAppEvent(std::string_view logEvent, std::optional<float> valueToSum,
                             const std::optional<Dictionary>& parameters) = 0;
};

} // namespace services

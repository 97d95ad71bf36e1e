#pragma once

#include "services/service.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The app's default shared preferences, where the consent platform keeps the IAB consent strings.
class ApplicationPreferences : public Service<ApplicationPreferences> {
public:
    /// Empty when nothing is stored under the key, or what is stored is no text.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
};

} // namespace services

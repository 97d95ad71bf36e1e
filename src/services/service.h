#pragma once

#include "engine/base/errors.h"
#include "engine/base/run_local.h"
#include "engine/base/type_name.h"

#include <memory>

namespace services {

using namespace engine;

/// Base of the interface to an outside service. The app installs one implementation for the run, before the first
/// frame. Calls come from the main thread unless the interface says otherwise.
template <class Interface> class Service {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!*_installed)
            throw MissingReference("No " + TypeName(typeid(Interface)) + " is installed.");
        return **_installed;
    }

    static void Install(std::shared_ptr<Interface> implementation) { *_installed = std::move(implementation); }

    /// The installed implementation, or none; for whatever wraps it.
    static std::shared_ptr<Interface> Installed() { return *_installed; }

private:
    static inline RunLocal<std::shared_ptr<Interface>> _installed;
};

} // namespace services

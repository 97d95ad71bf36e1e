#pragma once

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace engine {

/// A part of the engine that game code reaches through static functions. The `Engine` owns the one instance
/// and drives it through its ordinary members.
template <class T> class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

protected:
    Subsystem() {
        if (_running)
            throw InvalidOperation("An engine is already running.");
        _running = this;
    }

    ~Subsystem() { _running = nullptr; }

    static bool IsRunning() { return _running != nullptr; }

    static T& Self() {
        if (!_running)
            throw InvalidOperation(TypeName(typeid(T)) + " needs a running engine.");
        return static_cast<T&>(*_running);
    }

private:
    static inline Subsystem* _running = nullptr;
};

} // namespace engine

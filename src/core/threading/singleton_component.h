#pragma once

#include "core/pelko.h"
#include "engine/base/type_name.h"

namespace Pelko {

/// A base for a component with one instance that, unlike a `Singleton`, is looked for when unknown and leaves a
/// second one alive.
template <class T> class SingletonComponent : public Component {
public:
    static Ref<T> Instance() {
        if (!instance)
            instance = Scenes::FindFirst<T>();
        if (!instance)
            Log::Warning("[SingletonComponent] Returning null instance for component of type {}.", TypeName(typeid(T)));
        return instance;
    }

    static bool Exists() { return static_cast<bool>(instance); }

    bool SetInstance() {
        if (instance && instance.Get() != this) {
            Log::Warning("[SingletonComponent] Instance already set for type {}", TypeName(typeid(T)));
            return false;
        }
        instance = Owner().template Get<T>();
        return true;
    }

protected:
    void OnCreate() override { SetInstance(); }

    static inline Ref<T> instance;
    bool isInitialized = false;
};

} // namespace Pelko

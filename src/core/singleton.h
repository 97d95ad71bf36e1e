#pragma once

#include "core/pelko.h"

namespace Pelko {

/// Gives a component its one static instance: `class Hub : public Component, public Singleton<Hub>`.
template <class T> class Singleton {
public:
    /// Empty before the instance is created and after it is destroyed.
    static const Ref<T>& Instance() { return _instance; }

protected:
    /// For `OnCreate`. When another instance lives, destroys this one's object and answers false.
    bool ClaimInstance() {
        T& self = static_cast<T&>(*this);
        if (_instance && _instance.Get() != &self) {
            self.Owner().Destroy();
            return false;
        }
        TakeOverInstance();
        return true;
    }

    void TakeOverInstance() { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};

} // namespace Pelko

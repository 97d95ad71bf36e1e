#pragma once

#include "core/pelko.h"

namespace Pelko {

/// Base of every framework module.
class RestrictedBehaviour : public Component {
public:
    /// The module's one start. It runs `Initialize` until that has once answered true, turns any failure of it into
    /// a logged false, and has no time-out.
    Task<bool> Init(Ref<PelkoSettings> settings);

    /// Copies a template and answers the `T` on the copy's root; without one, logs that and leaves no copy.
    template <class T> static Ref<T> InstantiateFromPrefab(const Ref<Template>& prefab, const Ref<Object>& parent) {
        const auto carriesModule = [](const Object& copy) { return copy.Peek<T>() != nullptr; };
        const Ref<Object> copy = InstantiateIf(prefab, parent, carriesModule);
        return copy ? copy->Get<T>() : nullptr;
    }

protected:
    /// True when the module is ready, false when it stays off. It must always answer: start-up waits for it.
    virtual Task<bool> Initialize(Ref<PelkoSettings> settings) = 0;

private:
    static Ref<Object> InstantiateIf(const Ref<Template>& prefab, const Ref<Object>& parent,
                                     bool (*isFit)(const Object&));

    bool _isInitialized = false;
};

} // namespace Pelko

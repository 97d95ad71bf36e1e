/*
 * Starts modules and copies them from templates. A start that fails, by answer or by exception,
 * comes back as false and leaves the flag unset, so a later `Init` tries again; after a success it
 * answers true at once.
 */
#include "core/restricted_behaviour.h"

namespace Pelko {

Task<bool> RestrictedBehaviour::Init(Ref<PelkoSettings> settings) {
    if (_isInitialized)
        co_return true;
    // Without its object the module cannot start, which is a failure like any other.
    std::string name;
    // The name is declared outside so that the handler can log it; it is still empty if `Owner`
    // itself throws.
    try {
        name = Owner().name;
        Log::Info("Inicializando {}...", name);
        _isInitialized = co_await Initialize(settings);
        co_return _isInitialized;
    } catch (...) {
        Log::Error("Error inicializando {}: {}", name, MessageOf(std::current_exception()));
        co_return false;
    }
}

Ref<Object> RestrictedBehaviour::InstantiateIf(const Ref<Template>& prefab, const Ref<Object>& parent,
                                               bool (*isFit)(const Object&)) {
    if (!prefab) {
        Log::Error("Prefab no puede ser nulo");
        return nullptr;
    }
    // The test needs a live object, so the copy is made first and destroyed again if it does not
    // fit.
    Object& copy = prefab->Instantiate(parent);
    if (isFit(copy))
        return copy;
    Log::Error("El prefab no contiene el componente RestrictedBehaviour");
    copy.Destroy();
    return nullptr;
}

} // namespace Pelko

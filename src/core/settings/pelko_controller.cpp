/*
 * Starts the modules listed in the controller asset one after another, so that a later module can
 * rely on the earlier ones having finished their Init.
 */
#include "core/settings/pelko_controller.h"

#include "core/restricted_behaviour.h"
#include "core/settings/field.h"

namespace Pelko {

void PelkoController::Read(Fields& fields) {
    PELKO_FIELD(Prefabs);
}

// A coroutine that reads Prefabs and name through this after it resumes, so the controller must
// outlive the task. The two arguments are taken by value and live in its frame.
Task<> PelkoController::LoadPrefabsAsync(Ref<Object> parent, Ref<PelkoSettings> settings) const {
    Log::Info("Starting to load {} prefabs from {}.", Prefabs.size(), name);
    // The try encloses the whole loop, so an exception from one module also leaves the later ones
    // unstarted. An empty entry is merely skipped.
    try {
        for (std::size_t i = 0; i < Prefabs.size(); ++i) {
            if (!Prefabs[i]) {
                Log::Error("Prefab at index {} in {} is NULL. Please reassign it in the inspector.", i, name);
                continue;
            }
            Log::Info("Instantiating prefab: {}", Prefabs[i]->name);
            const auto module = RestrictedBehaviour::InstantiateFromPrefab<RestrictedBehaviour>(Prefabs[i], parent);
            const bool started = co_await module->Init(settings);
            if (!started)
                module->Owner().SetActive(false);
        }
    } catch (...) {
        Log::Exception();
    }
    Log::Info("Finished loading prefabs from {}.", name);
}

} // namespace Pelko

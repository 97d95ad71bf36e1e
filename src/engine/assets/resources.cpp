/*
 * Finds named assets by exact type, and signals listeners to unload before returning freed heap
 * memory to the system.
 */
#include "engine/assets/resources.h"

#include <malloc.h>

namespace engine {

Asset* Resources::Find(std::type_index type, std::string_view name) {
    const auto& named = Self()._named[type];
    const auto found = named.find(name);
    return found == named.end() ? nullptr : found->second;
}

void Resources::UnloadUnused() {
    Unloading()();
    malloc_trim(0);
}

} // namespace engine

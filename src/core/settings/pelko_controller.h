#pragma once

#include "core/pelko.h"
#include "engine/assets/json.h"

#include <vector>

namespace Pelko {

/// The framework's modules, in the order in which they start. The message bus comes before every module that
/// observes it, and consent before advertising and analytics.
struct PelkoController : Asset {
    std::vector<Ref<Template>> Prefabs;

    void Read(Fields& fields);

    /// Creates each module under `parent` and awaits its start before touching the next. One that answers false is
    /// set inactive; a template without a module ends the list.
    Task<> LoadPrefabsAsync(Ref<Object> parent, Ref<PelkoSettings> settings) const;
};

} // namespace Pelko

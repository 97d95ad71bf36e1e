#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;
// Declared here as well, so that the name stays unambiguous where another library's `Ref` is in view too.
using engine::Ref;

struct PelkoSettings;
} // namespace Pelko

#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;
// Declared here as well, so that the name stays unambiguous where another library's `Ref` is in view too.
using engine::Ref;

// Declared by name as well, so that another library's using-directive beside this one, as a test's, cannot make
// them ambiguous.
using engine::Action;
using engine::Ref;
using engine::Value;

struct PelkoSettings;
} // namespace Pelko

#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;
// Declared one by one as well, so that they win over names of the same spelling that a using-directive brings into
// an enclosing scope, as the test framework's does.
using engine::Action;
using engine::Ref;
using engine::Value;

// Declared by name as well, so that another library's using-directive beside this one, as a test's, cannot make
// them ambiguous.
using engine::Action;
using engine::Ref;
using engine::Value;

struct PelkoSettings;
} // namespace Pelko

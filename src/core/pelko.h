#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;
// Named here as well, so that another library's words of the same spelling, such as a test framework's, cannot
// make them ambiguous.
using engine::Action;
using engine::Ref;

struct PelkoSettings;
} // namespace Pelko

#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;
// Named apart, so that the test framework's words of the same names cannot make them ambiguous here.
using engine::Action;
using engine::Ref;
using engine::Value;

struct PelkoSettings;
} // namespace Pelko

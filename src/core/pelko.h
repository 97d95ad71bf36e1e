#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;
// Found before any other `Ref` that a file has brought into the global namespace, such as a test library's.
using engine::Ref;

struct PelkoSettings;
} // namespace Pelko

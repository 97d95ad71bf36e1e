#pragma once

#include "engine/prelude.h"

/// The mobile-game framework. It speaks the engine's words without a prefix.
namespace Pelko {
using namespace engine;

struct PelkoSettings;
} // namespace Pelko

#pragma once

#include "samples.h"

#include <filesystem>

namespace sounds {

// Writes Ogg Vorbis that decodes to exactly as many samples. The same sound gives the same bytes. Throws on failure.
void WriteOgg(const std::filesystem::path& path, const Channels& channels);

} // namespace sounds

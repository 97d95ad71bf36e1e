/*
 * Finds the file of a clip by name, and throws `DataError` unless it opens and begins as Ogg.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <fstream>

namespace engine {

AudioClip::AudioClip(std::string_view clipName) : _file(AssetPath("audio", clipName, "ogg")) {
    std::ifstream stream(_file, std::ios::binary);
    if (!stream)
        throw DataError("cannot read " + _file.string());
    // A file of fewer than four bytes fails the read, and is refused too.
    std::array<char, 4> magic{};
    if (!stream.read(magic.data(), magic.size()) || std::string_view(magic.data(), magic.size()) != "OggS")
        throw DataError(_file.string() + ": not an Ogg file");
}

} // namespace engine

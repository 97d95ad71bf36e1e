#pragma once

#include "engine/assets/asset_file.h"

#include <filesystem>
#include <string_view>

namespace engine {

/// An Ogg file from `assets/audio/`, such as "merge". It is decoded only when a sound card plays it.
class AudioClip final : public FileAsset<AudioClip> {
public:
    explicit AudioClip(std::string_view clipName);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

} // namespace engine

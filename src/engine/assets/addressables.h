#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

#include <string>
#include <string_view>

namespace engine {

/// Optional sprites that load by address. Unlike a sprite that the content names, a bad one does not end the run.
class Addressables {
public:
    static void Register(std::string_view address, std::string spriteName);

    /// Empty when the address is unknown or its file is bad. Dropping the `Ref` is the release:
    /// `Resources::UnloadUnused` may then free the picture.
    static Ref<Sprite> LoadSprite(std::string_view address);
};

} // namespace engine

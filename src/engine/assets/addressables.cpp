/*
 * Keeps a sprite name under each address as an asset of its own; Register opens no picture, and
 * LoadSprite looks the name up and opens the sprite when asked.
 */
#include "engine/assets/addressables.h"

#include "engine/system/log.h"

namespace engine {
namespace {

struct Address : Asset {
    std::string spriteName;
};

} // namespace

void Addressables::Register(std::string_view address, std::string spriteName) {
    Resources::Add<Address>(address).spriteName = std::move(spriteName);
}

Ref<Sprite> Addressables::LoadSprite(std::string_view address) {
    const Ref<Address> known = Resources::Load<Address>(address);
    try {
        return known ? Sprite::Open(known->spriteName) : nullptr;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

} // namespace engine

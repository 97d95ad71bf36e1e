#pragma once

#include "engine/assets/resources.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// One bit a layer. Layer 0 is every object's default.
using LayerMask = std::uint32_t;

inline constexpr LayerMask allLayers = ~LayerMask();

constexpr LayerMask MaskOf(int layer) {
    return LayerMask(1) << layer;
}

/// The names that the content gives to layers 1 to 31.
class Layers {
public:
    static void Register(std::string_view name, int layer) { Resources::Add<Layer>(name).index = layer; }

    static std::optional<int> Find(std::string_view name) {
        const Ref<Layer> layer = Resources::Load<Layer>(name);
        return layer ? std::optional(layer->index) : std::nullopt;
    }

private:
    struct Layer : Asset {
        int index = 0;
    };
};

} // namespace engine

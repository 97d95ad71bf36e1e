#pragma once

#include "engine/assets/asset.h"
#include "engine/base/signal.h"
#include "engine/base/subsystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// Owns the run's assets and finds them by type and name. Every load of a name answers the same instance.
class Resources : public Subsystem<Resources> {
public:
    /// Makes an asset that only its `Ref`s lead to.
    template <class T> static T& Make(auto&&... args) {
        auto asset = std::make_unique<T>(std::forward<decltype(args)>(args)...);
        T& made = *asset;
        Self()._assets.push_back(std::move(asset));
        return made;
    }

    /// Makes an asset that loads by this name, in place of any earlier one.
    template <class T> static T& Add(std::string_view name, auto&&... args) {
        T& asset = Make<T>(std::forward<decltype(args)>(args)...);
        asset.name = name;
        Self()._named[typeid(T)].insert_or_assign(asset.name, &asset);
        return asset;
    }

    /// Empty when there is no such asset.
    template <class T> static Ref<T> Load(std::string_view name) { return static_cast<T*>(Find(typeid(T), name)); }

    template <class T> static void Forget(std::string_view name) { Self()._named[typeid(T)].erase(std::string(name)); }

    /// Frees the pictures that are not on screen and gives the memory back to the system.
    static void UnloadUnused();
    static Signal<>& Unloading() { return Self()._unloading; }

private:
    static Asset* Find(std::type_index type, std::string_view name);

    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<std::type_index, std::map<std::string, Asset*, std::less<>>> _named;
    Signal<> _unloading;
};

} // namespace engine

#pragma once

#include "engine/base/run_local.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Base of a component whose live instances the engine walks each frame.
template <class T> class Tracked : public Component {
public:
    /// In the order in which they came to life. Do not run game code while walking it.
    static const std::vector<T*>& Live() { return *_instances; }

    /// Fills the list with the live instances by ascending order, equals as they came to life. Reusing the list
    /// keeps a frame free of allocations.
    static void SortByOrder(std::vector<T*>& list, int T::*order) {
        list.clear();
        for (T* instance : Live())
            list.insert(std::ranges::upper_bound(list, instance->*order, {}, order), instance);
    }

protected:
    void OnEnable() override { _instances->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*_instances, static_cast<T*>(this)); }

private:
    static inline RunLocal<std::vector<T*>> _instances;
};

} // namespace engine

#pragma once

#include "engine/base/ref.h"

#include <string>

namespace engine {

/// Shared data that `Resources` owns for the whole run.
class Asset : public Referent {
public:
    virtual ~Asset() = default;

    std::string name;
};

} // namespace engine

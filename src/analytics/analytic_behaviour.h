#pragma once

#include "core/pelko.h"

#include <string>

namespace Pelko {

/// The screen tag: reports its screen to analytics when it starts.
class AnalyticBehaviour final : public Component {
public:
    std::string screenName;

private:
    void OnStart() override;
};

} // namespace Pelko

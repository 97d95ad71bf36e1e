#pragma once

#include "services/local/stand_in.h"

namespace services {

/// Puts a stand-in behind every service interface. A phone port installs the real services instead.
void InstallLocalServices(const std::shared_ptr<Surroundings>& surroundings);

} // namespace services

#pragma once

#include "services/local/courier.h"
#include "services/local/journal.h"
#include "services/local/simulated_device.h"

#include <memory>
#include <string_view>

namespace services {

/// What all the stand-ins of a run share.
struct Surroundings {
    /// Read at each call, so a test may change the weather in mid-run.
    SimulatedDevice device;
    Journal journal;
    Courier courier;
    bool opensLinks = false;
};

/// Base of a local stand-in: it behaves like the service, and sends nothing off the machine.
class StandIn : public Referent {
protected:
    StandIn(std::shared_ptr<Surroundings> surroundings, std::string_view serviceName)
        : _surroundings(std::move(surroundings)), _serviceName(serviceName) {}

    /// How soon a quick answer comes: nothing here goes over a network, but no answer comes inside the call.
    static constexpr double roundTripSeconds = 0.01;

    const SimulatedDevice& Device() const { return _surroundings->device; }

    void Record(std::string_view call, Dictionary args = {}) const {
        _surroundings->journal.Write(_serviceName, call, std::move(args));
    }

    void CallFromOwnThread(double seconds, std::function<void()> call) const {
        _surroundings->courier.Deliver(seconds, std::move(call));
    }

private:
    std::shared_ptr<Surroundings> _surroundings;
    std::string_view _serviceName;
};

} // namespace services

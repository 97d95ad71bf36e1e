#include "services/local/courier.h"

#include "engine/async/waits.h"

namespace services {

Task<> Courier::Deliver(double seconds, std::function<void()> call) {
    co_await RealSeconds(seconds);
    _thread.Run(std::move(call));
    if (_pace == Pace::Lockstep)
        _thread.Drain();
}

} // namespace services

/*
 * Calls a channel's listeners directly when it is raised: with data the raiser waits for all their
 * tasks, without data it is handed only the last one.
 */
#include "core/messaging/event_channel.h"

#include "core/util/annotations.h"

#include <algorithm>

namespace Pelko {

Task<> GenericEventChannelSO::RaiseEvent(EventData eventData) {
    if (_listeners.IsEmpty()) {
        LOG("No listeners registered for this event channel.", true);
        co_return;
    }
    std::vector<Task<>> tasks;
    _listeners.ForEach([&](const Listener& listener) { tasks.push_back(listener(eventData)); });
    // Checked outside the `try`, so the exception reaches the raiser. By now all the listeners
    // have been called.
    if (std::ranges::any_of(tasks, std::logical_not()))
        throw std::invalid_argument("A listener of " + name + " answered no task.");

    try {
        co_await WhenAll(tasks);
    } catch (...) {
        // A listener's failure is its own, so it is only made known.
        Log::Exception();
    }
    LOG("RaiseEvent: EventData", false);
}

Task<> GenericEventChannelSO::RaiseEvent() {
    Task<> last;
    _listeners.ForEach([&](const Listener& listener) { last = listener(std::nullopt); });
    // With no listeners, or an empty last task, the caller still gets a finished task to await.
    return last ? last : Task<>::Completed();
}

Task<> GenericEventChannelSO::LOG(std::string msg, bool force) const {
    if (!force && !m_Debug)
        co_return;
    co_await NextFrame();
    Log::Info("<b>{}</b>[{}]: {}", name, _instanceNumber, msg);
}

void GenericEventChannelBroadcasterComponent::OnStart() {
    Tarmi::NullRefChecker::Validate(*this);
}

} // namespace Pelko

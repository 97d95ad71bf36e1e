#pragma once

#include "core/pelko.h"
#include "engine/system/random.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pelko {

struct EventData {
    EventData() = default;
    explicit EventData(std::optional<Dictionary> data) : Data(std::move(data)) {}

    std::string ID = NewGuid();
    std::optional<Dictionary> Data;
};

/// Base of the framework's assets that carry a note for whoever edits them.
class BaseSO : public Asset {
public:
    std::string m_Description;
};

/// An event that lives in a shared asset. Unlike the bus it calls its listeners at once, and the raiser can wait
/// for them.
class GenericEventChannelSO : public BaseSO {
public:
    using Listener = Callback<Task<>(std::optional<EventData>)>;

    static constexpr std::string_view BROADCAST = "Broadcast on Event Channels";
    static constexpr std::string_view LISTEN = "Listen on Event Channels";

    /// Logs every raise.
    bool m_Debug = false;

    void Register(Listener listener) { _listeners.Add(std::move(listener)); }
    void Unregister(const Listener& listener) { _listeners.Remove(listener); }
    void UnregisterAll() { _listeners.Clear(); }

    /// Ends when all the listeners' tasks have. A task that fails does not fail the raise; a listener that throws,
    /// or answers no task, does.
    virtual Task<> RaiseEvent(EventData eventData);

    /// Answers the last listener's task.
    Task<> RaiseEvent();

    /// Writes the line one frame later, when forced or `m_Debug` is set.
    Task<> LOG(std::string msg, bool force) const;

private:
    static inline RunLocal<int> _channelCount;

    Listeners<Task<>(std::optional<EventData>)> _listeners;
    int _instanceNumber = ++*_channelCount;
};

/// Raises its channel when told to, as by a button.
class GenericEventChannelBroadcasterComponent final : public Component {
public:
    Ref<GenericEventChannelSO> m_EventChannel;

    void RaiseEvent() { m_EventChannel->RaiseEvent(); }

private:
    void OnStart() override;
};

} // namespace Pelko

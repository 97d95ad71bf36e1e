#pragma once

#include "core/messaging/message_ids.h"
#include "core/restricted_behaviour.h"
#include "core/singleton.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Pelko {

struct Message {
    std::string ID;
    std::optional<Dictionary> data = {};
    Ref<const Referent> sender = nullptr;

    /// The entry of the data when there is one and it is exactly a `T`, else null.
    template <class T> const T* Get(std::string_view key) const { return data ? data->Get<T>(key) : nullptr; }
};

using MessageObserver = Callback<void(const Message&)>;

/// The message bus. Any thread may post; one message a frame is delivered, on the main thread, and one that nobody
/// observes by then is dropped.
class MessageManager final : public RestrictedBehaviour, public Singleton<MessageManager> {
public:
    static const Ref<MessageManager>& main() { return Instance(); }

    void AddObserver(std::string_view messageID, MessageObserver messageObserver);

    /// Static, so that it is harmless once the bus has gone.
    static void RemoveObserver(std::string_view messageID, const MessageObserver& messageObserver);

    /// A message without an ID is ignored. `mustDeliver` has no effect.
    void PostNotification(Message message, bool mustDeliver = false);
    void PostNotification(std::string_view messageID, Ref<const Referent> messageSender,
                          std::optional<Dictionary> messageData = {}, bool mustDeliver = false);

    /// Does nothing when there is no bus.
    static void Post(std::string_view messageID, Ref<const Referent> messageSender,
                     std::optional<Dictionary> messageData = {}, bool mustDeliver = false);

private:
    Task<bool> Initialize(Ref<PelkoSettings>) override { co_return true; }
    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;

    std::mutex _mutex;
    std::map<std::string, Signal<const Message&>, std::less<>> _observers;
    std::deque<Message> _messageQueue;
};

/// An observer's place on the bus, which it leaves when this is destroyed.
class Observation {
public:
    /// Throws when there is no bus.
    Observation(std::string_view messageID, MessageObserver observer);
    Observation(Observation&& other) noexcept;
    ~Observation();

private:
    std::string _messageID;
    MessageObserver _observer;
};

class TestMessageManager {};

} // namespace Pelko

/*
 * Queues messages from any thread and hands them to their observers on the update, one at a time
 * and oldest first. Posting only appends to the queue, so three messages posted in one frame take
 * three updates to deliver. The queue and the table of observers share one mutex, which is let go
 * before the observers run. An `Observation` ties a registration to an object's lifetime.
 */
#include "core/messaging/message_manager.h"

#include <utility>

namespace Pelko {

void MessageManager::AddObserver(std::string_view messageID, MessageObserver messageObserver) {
    const std::scoped_lock lock(_mutex);
    _observers[std::string(messageID)].Add(std::move(messageObserver));
}

void MessageManager::RemoveObserver(std::string_view messageID, const MessageObserver& messageObserver) {
    MessageManager* bus = main().Get();
    if (!bus)
        return;
    const std::scoped_lock lock(bus->_mutex);
    // Looked up without inserting, so removing from an unknown ID leaves no empty entry behind.
    if (const auto entry = bus->_observers.find(messageID); entry != bus->_observers.end())
        entry->second.Remove(messageObserver);
}

void MessageManager::PostNotification(Message message, bool) {
    if (message.ID.empty())
        return;
    Log::Info("MessageManager:Posting Notification [{}]", message.ID);
    const std::scoped_lock lock(_mutex);
    _messageQueue.push_back(std::move(message));
}

void MessageManager::PostNotification(std::string_view messageID, Ref<const Referent> messageSender,
                                      std::optional<Dictionary> messageData, bool mustDeliver) {
    PostNotification({std::string(messageID), std::move(messageData), std::move(messageSender)}, mustDeliver);
}

void MessageManager::Post(std::string_view messageID, Ref<const Referent> messageSender,
                          std::optional<Dictionary> messageData, bool mustDeliver) {
    if (main())
        main()->PostNotification(messageID, std::move(messageSender), std::move(messageData), mustDeliver);
}

void MessageManager::OnUpdate() {
    std::unique_lock lock(_mutex);
    if (_messageQueue.empty())
        return;
    const Message message = std::move(_messageQueue.front());
    // Taken off before observers are looked for, so an unobserved message uses up this update but
    // does not hold back the next one.
    _messageQueue.pop_front();
    const auto entry = _observers.find(message.ID);
    if (entry == _observers.end() || entry->second.IsEmpty())
        return;

    // Called outside the lock, so that an observer may post, register or remove.
    const Signal<const Message&> observers = entry->second;
    lock.unlock();
    Log::Info("MessageManager:Notification delivered on Main Thread! {}", message.ID);
    observers(message);
}

Observation::Observation(std::string_view messageID, MessageObserver observer)
    : _messageID(messageID), _observer(std::move(observer)) {
    MessageManager::main()->AddObserver(_messageID, _observer);
}

// The callback is taken out of `other`, or its destructor would remove the registration that this
// object now holds.
Observation::Observation(Observation&& other) noexcept
    : _messageID(std::move(other._messageID)), _observer(std::exchange(other._observer, nullptr)) {}

Observation::~Observation() {
    MessageManager::RemoveObserver(_messageID, _observer);
}

} // namespace Pelko

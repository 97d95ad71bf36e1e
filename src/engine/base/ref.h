#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

template <class T> class Ref;

/// Something that a `Ref` can point at.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    bool IsAlive() const { return *_alive; }

protected:
    Referent() = default;
    ~Referent() { Expire(); }

    /// Empties every `Ref` to this, ahead of the release of its memory.
    void Expire() { *_alive = false; }

private:
    template <class T> friend class Ref;

    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

/// A link that does not own. It tests false once its target is destroyed, and using it then throws
/// `MissingReference`. It may be copied on any thread.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _alive(target ? static_cast<const Referent*>(target)->_alive : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _alive(other._alive) {}

    /// The target, or null. Good until the end of the frame; keep the `Ref`, not the pointer.
    T* Get() const { return _alive && *_alive ? _target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* target = Get())
            return *target;
        ThrowMissingReference(typeid(T*));
    }

    /// The same target as a `U`, or empty when it is not one.
    template <class U> Ref<U> As() const {
        Ref<U> cast;
        cast._target = dynamic_cast<U*>(Get());
        cast._alive = _alive;
        return cast;
    }

    /// True when this once had a target, which is gone now.
    bool IsStale() const { return _alive && !*_alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U> friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<const std::atomic<bool>> _alive;
};

template <std::derived_from<Referent> T> Ref(T*) -> Ref<T>;
template <std::derived_from<Referent> T> Ref(T&) -> Ref<T>;

} // namespace engine

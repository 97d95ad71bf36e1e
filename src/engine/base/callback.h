#pragma once

#include "engine/base/ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

/// What `Bind` makes: a method or function that lives no longer than its owner.
template <class Owner, class Function> struct Binding {
    Ref<Owner> owner;
    Function function;
};

/// `Bind(this, &Menu::Play)` or `Bind(this, [this] { ... })`. The owner is a pointer, a reference or a `Ref`.
template <class Owner, class Function> auto Bind(Owner&& owner, Function function) {
    Ref ref = owner;
    return Binding<std::remove_pointer_t<decltype(ref.Get())>, Function>{std::move(ref), std::move(function)};
}

template <class Signature> class Callback;

/// A function that can be compared. Bound methods are equal when owner and method are; any other callback
/// equals only its own copies. Calling one that is empty, or whose owner is gone, does nothing.
template <class Result, class... Args> class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function)
        : _function(std::move(function)), _identity(NewIdentity()) {}

    template <class Owner, class Function>
    Callback(Binding<Owner, Function> binding) : _owner(binding.owner), _isBound(true) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(Function) == sizeof(Identity));
            std::memcpy(_identity.data(), &binding.function, sizeof(Identity));
            _function = std::bind_front(binding.function, binding.owner.Get());
        } else {
            _identity = NewIdentity();
            _function = std::move(binding.function);
        }
    }

    explicit operator bool() const { return _function && (!_isBound || _owner); }

    Result operator()(Args... args) const { return *this ? _function(std::forward<Args>(args)...) : Result(); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._identity == b._identity && a._owner == b._owner;
    }

private:
    using Identity = std::array<std::uintptr_t, 2>;

    static Identity NewIdentity() {
        static std::atomic<std::uintptr_t> count;
        return {0, ++count};
    }

    std::function<Result(Args...)> _function;
    Ref<const Referent> _owner;
    bool _isBound = false;
    Identity _identity{};
};

using Action = Callback<void()>;

} // namespace engine

#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value of any type, or none. Every kind of text is held as a `std::string`.
class Value {
public:
    Value() = default;

    template <class T>
    requires(!std::same_as<T, Value>) Value(T value) {
        if constexpr (std::convertible_to<T, std::string_view>)
            _value = std::string(value);
        else
            _value = std::move(value);
    }

    bool IsNone() const { return !_value.has_value(); }

    /// The value when it is exactly a `T`, else null.
    template <class T> const T* As() const { return std::any_cast<T>(&_value); }

    /// Texts as they are, numbers with a decimal point, "True" or "False", "" for none, else the type's name.
    std::string ToString() const;

private:
    std::any _value;
};

using ValueList = std::vector<Value>;

/// Values by name, in the order in which they were added.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Throws `std::invalid_argument` when the key is already there.
    void Add(std::string key, Value value);
    const Value* Find(std::string_view key) const;

    /// The entry when it is there and exactly a `T`, else null.
    template <class T> const T* Get(std::string_view key) const {
        const Value* value = Find(key);
        return value ? value->As<T>() : nullptr;
    }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// The members of a JSON object in the order in which they came, found by key through a hash index, so that an
/// object of n members is read, looked up and merged in time linear in n. It offers what nlohmann's `basic_json`
/// asks of its object type, whose comparator and allocator it takes and leaves unused.
///
/// An erase moves the members after it up, at a cost linear in their number; iterators last until the next change.
template <class Key, class T, class IgnoredLess, class IgnoredAllocator> class JsonObject {
    static_assert(std::is_same_v<Key, std::string>, "keys are texts");
    using Members = std::vector<std::pair<Key, T>>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Members::value_type;
    using size_type = typename Members::size_type;
    using difference_type = typename Members::difference_type;
    using iterator = typename Members::iterator;
    using const_iterator = typename Members::const_iterator;
    /// Tells the JSON library that keys of other text types may look members up.
    using key_compare = std::equal_to<>;

    JsonObject() = default;
    template <class It> JsonObject(It first, It last) { insert(first, last); }
    JsonObject(std::initializer_list<value_type> members) { insert(members.begin(), members.end()); }

    iterator begin() noexcept { return _members.begin(); }
    iterator end() noexcept { return _members.end(); }
    const_iterator begin() const noexcept { return _members.begin(); }
    const_iterator end() const noexcept { return _members.end(); }
    const_iterator cbegin() const noexcept { return _members.cbegin(); }
    const_iterator cend() const noexcept { return _members.cend(); }

    size_type size() const noexcept { return _members.size(); }
    size_type max_size() const noexcept { return _members.max_size(); }
    bool empty() const noexcept { return _members.empty(); }

    iterator find(std::string_view key) { return begin() + IndexOrEnd(key); }
    const_iterator find(std::string_view key) const { return begin() + IndexOrEnd(key); }
    size_type count(std::string_view key) const { return _index.contains(key) ? 1 : 0; }

    T& at(std::string_view key) { return _members[IndexOf(key)].second; }
    const T& at(std::string_view key) const { return _members[IndexOf(key)].second; }

    template <class K> T& operator[](K&& key) { return emplace(std::forward<K>(key)).first->second; }
    const T& operator[](std::string_view key) const { return at(key); }

    /// A member that is there already stays as it is.
    template <class K, class... Args> std::pair<iterator, bool> emplace(K&& key, Args&&... value) {
        const auto [entry, isNew] = _index.try_emplace(Key(key), _members.size());
        if (!isNew)
            return {begin() + static_cast<difference_type>(entry->second), false};
        try {
            _members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                  std::forward_as_tuple(std::forward<Args>(value)...));
        } catch (...) {
            _index.erase(entry);
            throw;
        }
        return {std::prev(end()), true};
    }

    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member) {
        return emplace(std::move(member.first), std::move(member.second));
    }
    template <class It> void insert(It first, It last) {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }

    size_type erase(std::string_view key) {
        const iterator member = find(key);
        if (member == end())
            return 0;
        erase(member);
        return 1;
    }
    iterator erase(const_iterator member) { return erase(member, std::next(member)); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto from = first - cbegin();
        for (auto member = first; member != last; ++member)
            _index.erase(member->first);
        const iterator next = _members.erase(first, last);
        for (auto member = next; member != end(); ++member)
            _index.find(member->first)->second = static_cast<size_type>(member - begin());
        return begin() + from;
    }

    void clear() noexcept {
        _members.clear();
        _index.clear();
    }

    /// In order, as the JSON library compares objects.
    friend bool operator==(const JsonObject& left, const JsonObject& right) { return left._members == right._members; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
    };

    difference_type IndexOrEnd(std::string_view key) const {
        const auto entry = _index.find(key);
        return static_cast<difference_type>(entry == _index.end() ? _members.size() : entry->second);
    }

    size_type IndexOf(std::string_view key) const {
        const auto entry = _index.find(key);
        if (entry == _index.end())
            throw std::out_of_range("key not found");
        return entry->second;
    }

    Members _members;
    std::unordered_map<Key, size_type, KeyHash, std::equal_to<>> _index;
};

} // namespace engine

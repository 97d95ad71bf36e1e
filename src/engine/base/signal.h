#pragma once

#include "engine/base/callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// Callbacks in the order in which they were added. The list may change, or die, while it is being called:
/// a call goes on over the listeners that it began with.
template <class Signature> class Listeners {
public:
    using Listener = Callback<Signature>;
    using List = std::vector<Listener>;

    void Add(Listener listener) {
        List list = Living();
        list.push_back(std::move(listener));
        _list = std::make_shared<const List>(std::move(list));
    }

    /// Removes the last listener that equals this one.
    void Remove(const Listener& listener) {
        List list = Living();
        if (const auto found = std::find(list.rbegin(), list.rend(), listener); found != list.rend())
            list.erase(std::next(found).base());
        _list = std::make_shared<const List>(std::move(list));
    }

    void Clear() { _list.reset(); }
    bool IsEmpty() const { return !_list || std::none_of(_list->begin(), _list->end(), IsLiving); }

    /// Visits each living listener. An exception ends the walk and reaches the caller.
    void ForEach(auto&& visit) const {
        if (const std::shared_ptr<const List> list = _list)
            for (const Listener& listener : *list)
                if (listener)
                    visit(listener);
    }

    template <class... Args> void operator()(Args&&... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

private:
    static bool IsLiving(const Listener& listener) { return static_cast<bool>(listener); }

    List Living() const {
        List living;
        ForEach([&](const Listener& listener) { living.push_back(listener); });
        return living;
    }

    std::shared_ptr<const List> _list;
};

template <class... Args> using Signal = Listeners<void(Args...)>;

} // namespace engine

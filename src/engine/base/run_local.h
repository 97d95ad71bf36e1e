#pragma once

#include <memory>

namespace engine {

class RunLocalBase {
public:
    RunLocalBase(const RunLocalBase&) = delete;
    RunLocalBase& operator=(const RunLocalBase&) = delete;

    /// Called by the engine as the last step of a run.
    static void ResetAll() {
        for (RunLocalBase* local = _first; local; local = local->_next)
            local->Reset();
    }

protected:
    RunLocalBase() : _next(_first) { _first = this; }
    ~RunLocalBase() = default;

private:
    virtual void Reset() = 0;

    static inline RunLocalBase* _first = nullptr;
    RunLocalBase* _next;
};

/// A static variable that belongs to one launch: it is a fresh `T` again for the next engine in the process.
/// Declare it at namespace or class scope. (A static `Ref` needs none of this: it empties by itself.)
template <class T> class RunLocal final : RunLocalBase {
public:
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override {
        std::destroy_at(&_value);
        std::construct_at(&_value);
    }

    T _value{};
};

} // namespace engine

#pragma once

#include <memory>

namespace engine {

template <auto Release> struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a C library's handle and gives it back through `Release`.
template <class T, auto Release> using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace engine

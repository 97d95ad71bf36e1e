#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// An empty or stale `Ref` was used.
struct MissingReference : std::logic_error {
    using logic_error::logic_error;
};

/// The call is not allowed in the present state.
struct InvalidOperation : std::logic_error {
    using logic_error::logic_error;
};

struct NotImplemented : std::logic_error {
    NotImplemented() : logic_error("The method or operation is not implemented.") {}
};

struct IoError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A file is missing or malformed. The message names the file and the cause.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace engine

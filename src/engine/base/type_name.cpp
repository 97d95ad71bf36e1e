/*
 * Asks the C++ runtime to demangle a type's name, and falls back on the raw name when that fails.
 */
#include "engine/base/type_name.h"

#include "engine/base/handle.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const Handle<char, std::free> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return readable ? readable.get() : type.name();
}

} // namespace engine

/*
 * Throws the error for using an empty or stale `Ref`; it is given a pointer type, and drops the
 * last character of its name.
 */
#include "engine/base/ref.h"

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace engine {

void ThrowMissingReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw MissingReference("The " + name + " is missing or has been destroyed.");
}

} // namespace engine

/*
 * Builds objects from stored builder functions. `Instantiate` and `InstantiateAsync` both end in
 * `Build`, which holds the new object under construction while the builder runs and then lets it
 * become active.
 */
#include "engine/scene/template.h"

#include "engine/assets/resources.h"
#include "engine/async/waits.h"
#include "engine/system/application.h"

#include <fmt/core.h>

namespace engine {

Template& Template::Register(std::string_view templateName, Builder builder) {
    return Resources::Add<Template>(templateName, std::move(builder));
}

Ref<Template> Template::Load(std::string_view templateName) {
    if (Ref<Template> found = Resources::Load<Template>(templateName))
        return found;
    Application::Fail(fmt::format("there is no template \"{}\"", templateName));
}

Object& Template::Build(std::string objectName, Ref<Object> parent, const Builder& builder) {
    Object& object = Object::Create(std::move(objectName), parent);
    object.SetUnderConstruction(true);
    try {
        builder(object);
    } catch (...) {
        // A failed builder leaves no half-built object behind, and the caller still gets the
        // exception.
        object.DestroyNow();
        throw;
    }
    object.SetUnderConstruction(false);
    return object;
}

Object& Template::Instantiate(Ref<Object> parent, const Builder& adjust) const {
    return Build(name + "(Clone)", parent, [&](Object& copy) {
        _builder(copy);
        // Runs after the template's own builder, so it can override what that set; an empty one is
        // skipped.
        if (adjust)
            adjust(copy);
    });
}

Task<Ref<Object>> Template::InstantiateAsync(Ref<Object> parent) const {
    co_await NextFrame();
    co_return Instantiate(parent);
}

} // namespace engine

#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/scene/object.h"

#include <functional>
#include <string_view>

namespace engine {

/// Fills in an object. No callback runs in that object's tree until the builder has returned.
using Builder = std::function<void(Object&)>;

/// A recipe for an object and everything under it.
class Template final : public Asset {
public:
    explicit Template(Builder builder) : _builder(std::move(builder)) {}

    static Template& Register(std::string_view templateName, Builder builder);

    /// For a name that the content cannot do without: an unknown one ends the run.
    static Ref<Template> Load(std::string_view templateName);

    /// Builds one object under that name, the way a template's copy is built.
    static Object& Build(std::string objectName, Ref<Object> parent, const Builder& builder);

    /// Makes a copy, named after the template with "(Clone)" appended. `adjust` runs before any of its callbacks.
    Object& Instantiate(Ref<Object> parent = nullptr, const Builder& adjust = nullptr) const;

    /// Makes the copy in the next frame.
    Task<Ref<Object>> InstantiateAsync(Ref<Object> parent) const;

private:
    Builder _builder;
};

} // namespace engine

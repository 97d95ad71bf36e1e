#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RectTransform;

/// A node of the scene. It owns its children and its components.
///
/// Under a canvas, world space is the screen in pixels; everywhere else it is the world that cameras look at.
class Object final : public Referent {
public:
    /// Without a parent the object stands at the root of the scene.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);
    Object& AddChild(std::string childName) { return Create(std::move(childName), this); }

    /// Removes the object and all under it at the end of the frame; asking twice is harmless.
    void Destroy();
    void DestroyNow();

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active, and so is everything above it.
    bool IsActive() const { return _active; }

    /// Empty at the root of the scene.
    Ref<Object> Parent() const;
    /// Keeps the object's place in the world, or else its local values.
    void SetParent(Ref<Object> parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    Ref<Object> FindChild(std::string_view childName) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    /// Visits this object and all under it, parents first. The visitor must not change the tree.
    void Visit(auto&& visit) {
        visit(*this);
        for (const auto& child : _children)
            child->Visit(visit);
    }

    /// On an active object the component is created and enabled before this returns.
    template <class T> T& Add(auto&&... args) {
        const auto component = std::make_shared<T>(std::forward<decltype(args)>(args)...);
        if constexpr (std::same_as<T, RectTransform>)
            _rect = component.get();
        Attach(component);
        return *component;
    }

    /// The first component that is a `T`, without the cost of a `Ref`. Good until the end of the frame.
    template <class T> T* Peek() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T> Ref<T> Get() const { return Peek<T>(); }
    template <class T> T& GetOrAdd() { return Peek<T>() ? *Peek<T>() : Add<T>(); }

    template <class T> std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }

    /// Searches this object and all under it, the inactive ones too.
    template <class T> std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        Visit([&](const Object& object) { object.Collect(all); });
        return all;
    }

    template <class T> Ref<T> GetInChildren() {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Searches this object, then upward.
    template <class T> Ref<T> GetInParents() const {
        T* own = Peek<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Empty for an object that is no UI element.
    Ref<RectTransform> GetRect() const;

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return WorldPose().position; }
    void SetWorldPosition(Vec2 position) { SetLocalPosition(ParentPose().Undo(position)); }
    float WorldRotation() const { return WorldPose().rotation; }
    void SetWorldRotation(float degrees) { rotation = degrees - ParentPose().rotation; }

    Pose LocalPose() const { return {LocalPosition(), rotation, scale}; }
    Pose WorldPose() const { return IsNested() ? _parent->WorldPose() * LocalPose() : LocalPose(); }
    void SetWorldPose(Vec2 position, float degrees);
    /// Where the object is drawn: a body trails its simulated pose by part of a step, and takes its children along.
    Pose DrawnPose() const;
    void SetDrawLag(Vec2 position, float degrees) { _drawLag = {position, degrees}; }

    std::string name;
    std::string tag;
    int layer = 0;
    /// Both are relative to the parent.
    float rotation = 0;
    Vec2 scale{1};

private:
    friend class Component;
    friend class RectTransform;
    friend class Scenes;
    friend class Template;

    Object() = default;

    template <class T> void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.emplace_back(found);
    }

    // The scene's root and the persistent root hang from one hidden top, and none of the three counts as a parent.
    bool IsNested() const { return _parent && _parent->_parent && _parent->_parent->_parent; }
    Pose ParentPose() const { return IsNested() ? _parent->WorldPose() : Pose(); }
    void Attach(std::shared_ptr<Component> component);
    void Release(Component& component);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent);
    std::vector<Component*> ComponentsInTree();

    /// While an object is under construction nothing in it is active, so no callback sees a half-built tree.
    void SetUnderConstruction(bool underConstruction);
    void RefreshActivity();

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform* _rect = nullptr;
    Vec2 _position{0};
    Pose _drawLag;
    bool _activeSelf = true;
    bool _active = true;
    bool _underConstruction = false;
    bool _doomed = false;
    bool _dying = false;
};

} // namespace engine

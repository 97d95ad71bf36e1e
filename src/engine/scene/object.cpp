/*
 * Keeps the tree of objects, and the activity, lifetime and poses that follow from it. A parent
 * owns its children and each child points back at it; Detach undoes both links together, and
 * moving, reordering and destroying all go through it. A change of flag or parent ends in
 * RefreshActivity, which works out the whole branch before any component hears of it.
 */
#include "engine/scene/object.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <utility>

namespace engine {

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : Scenes::Root();
    Object& object = *holder._children.emplace_back(new Object);
    object.name = std::move(name);
    object._parent = &holder;
    // Copied without a refresh, since a new object has no components to tell.
    object._active = holder._active;
    return object;
}

void Object::Destroy() {
    if (IsAlive() && !std::exchange(_doomed, true))
        Scenes::DestroyLater(Bind(this, &Object::DestroyNow));
}

void Object::DestroyNow() {
    if (!IsAlive() || std::exchange(_dying, true))
        return;
    // The order matters: the whole branch gets its OnDisable calls, then its OnDestroy calls, and
    // only then does anything expire, so callbacks still find the rest of the branch.
    RefreshActivity();
    for (Component* component : ComponentsInTree())
        component->RunDestroyCallback();
    Visit([](Object& object) {
        for (const auto& component : object._components)
            component->Expire();
        object.Expire();
    });
    Scenes::Bury(Detach());
}

void Object::SetActive(bool active) {
    if (active != std::exchange(_activeSelf, active))
        RefreshActivity();
}

void Object::SetUnderConstruction(bool underConstruction) {
    _underConstruction = underConstruction;
    RefreshActivity();
}

void Object::RefreshActivity() {
    const bool wasActive = _active;
    Visit([](Object& o) {
        // Reads the parent's result, so a parent must be visited before its children. An object
        // without a parent comes out inactive.
        o._active = o._activeSelf && !o._underConstruction && !o._dying && o._parent && o._parent->_active;
    });
    // If this object's own activity stayed the same, so did that of everything below it, and no
    // component needs telling.
    if (_active != wasActive)
        for (Component* component : ComponentsInTree())
            component->Refresh();
}

std::vector<Component*> Object::ComponentsInTree() {
    // A separate list, so that callbacks which add or remove components or children do not disturb
    // the caller's loop. The pointers own nothing.
    std::vector<Component*> all;
    Visit([&](const Object& object) {
        for (const auto& component : object._components)
            all.push_back(component.get());
    });
    return all;
}

Ref<Object> Object::Parent() const {
    return IsNested() ? _parent : nullptr;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    // Taken before the move, while the old parent still determines it.
    const Pose world = WorldPose();
    MoveUnder(parent ? *parent : Scenes::Root());
    if (keepWorldPose) {
        SetWorldPose(world.position, world.rotation);
        // A world scale of 2 under a parent of scale 4 is stored as 0.5.
        scale = world.scale / ParentPose().scale;
    }
    // Comes last, so that the callbacks it sets off find the object in its final place.
    RefreshActivity();
}

void Object::MoveUnder(Object& parent) {
    if (!IsAlive())
        throw InvalidOperation("A destroyed object cannot be moved.");
    // Climbs from the new parent to the top; meeting this object would mean a loop cut off from
    // the tree. Checked before detaching, so a refusal changes nothing.
    for (const Object* above = &parent; above; above = above->_parent)
        if (above == this)
            throw InvalidOperation("An object cannot be put under itself.");
    std::unique_ptr<Object> self = Detach();
    // Goes to the end of the list, even when the parent stays the same.
    parent._children.push_back(std::move(self));
    _parent = &parent;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Object> self = std::move(*place);
    // The slot was emptied by the move above, so erasing it destroys nothing.
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(_children, childName, &Object::name);
    return found == _children.end() ? nullptr : found->get();
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = Ref(_parent)->_children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                                    siblings.begin());
}

void Object::SetSiblingIndex(std::size_t index) {
    Object& parent = *Ref(_parent);
    std::unique_ptr<Object> self = Detach();
    // The index counts the siblings without this object: in A, B, C, giving A the index 1 makes B,
    // A, C, and 9 is cut to 2, the end.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, parent._children.size()));
    parent._children.insert(parent._children.begin() + offset, std::move(self));
    _parent = &parent;
}

void Object::Attach(std::shared_ptr<Component> component) {
    component->_owner = this;
    _components.push_back(component);
    // Refresh may run OnCreate at once, which needs the owner set above.
    component->Refresh();
}

void Object::Release(Component& component) {
    if (&component == _rect)
        _rect = nullptr;
    // Handed over before it leaves the list, since the component's own DestroyNow may still be
    // running.
    Scenes::Bury(component.shared_from_this());
    std::erase(_components, component.shared_from_this());
}

Ref<RectTransform> Object::GetRect() const {
    return _rect;
}

Vec2 Object::LocalPosition() const {
    return _rect ? _rect->AnchorPoint() + _rect->anchoredPosition : _position;
}

void Object::SetLocalPosition(Vec2 position) {
    // The reverse of LocalPosition: with the anchor at 100, a position of 80 is stored as an
    // offset of -20.
    if (_rect)
        _rect->anchoredPosition = position - _rect->AnchorPoint();
    else
        _position = position;
}

void Object::SetWorldPose(Vec2 position, float degrees) {
    const Pose parent = ParentPose();
    SetLocalPosition(parent.Undo(position));
    // 90 degrees in the world under a parent turned by 30 is stored as 60.
    rotation = degrees - parent.rotation;
}

Pose Object::DrawnPose() const {
    Pose pose = IsNested() ? _parent->DrawnPose() * LocalPose() : LocalPose();
    // Added after the parent's pose is applied, so the lag is not turned or scaled by it; a
    // parent's own lag does carry its children along.
    pose.position += _drawLag.position;
    pose.rotation += _drawLag.rotation;
    return pose;
}

} // namespace engine

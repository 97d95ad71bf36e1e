/*
 * Keeps the scene list, replaces the open scene and runs queued component work. `Load` only
 * records a request; `ChangeScene` later empties the scene root and lets the scene's builder fill
 * it again. Components enter through `Enlist`, wait for `RunStarts` and then, if they want
 * updates, are called by `RunUpdates`. Queued destructions run in `DestroyDoomed`, and the
 * graveyard's hold on memory ends in `FreeDestroyed`.
 */
#include "engine/scene/scenes.h"

#include "engine/system/log.h"

#include <algorithm>
#include <utility>

namespace engine {

// Both roots are made through `_top`, so the class must declare it before them.
Scenes::Scenes()
    : _top(new Object), _persistentRoot(&_top->AddChild("Persistent")), _sceneRoot(&_top->AddChild("Scene")) {}

void Scenes::Register(std::string name, Builder builder, Action prepare) {
    auto& scenes = Self()._scenes;
    if (const auto known = std::ranges::find(scenes, name, &Scene::name); known != scenes.end()) {
        known->builder = std::move(builder);
        known->prepare = std::move(prepare);
    } else {
        scenes.push_back({std::move(name), std::move(builder), std::move(prepare)});
    }
}

void Scenes::Prepare(std::string_view name) {
    const Scenes& self = Self();
    if (!self._preparesScenes)
        return;
    const auto& scenes = self._scenes;
    if (const auto found = std::ranges::find(scenes, name, &Scene::name); found != scenes.end() && found->prepare)
        Guarded(found->prepare);
}

int Scenes::IndexOf(std::string_view name) {
    const auto& scenes = Self()._scenes;
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
    Scenes& self = Self();
    if (index < 0 || index >= std::ssize(self._scenes))
        throw std::invalid_argument(fmt::format("There is no scene at index {}.", index));
    if (self._pendingLoad)
        self._pendingLoad->GetTask().Stop();
    self._pendingLoad = std::make_shared<SceneLoad>();
    self._pendingLoad->_index = index;
    return self._pendingLoad;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
    const auto& scenes = Self()._scenes;
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    if (found == scenes.end())
        throw std::invalid_argument(fmt::format("There is no scene \"{}\".", name));
    return Load(static_cast<int>(found - scenes.begin()));
}

std::string Scenes::ActiveName() {
    return ActiveIndex() < 0 ? "" : Self()._scenes[static_cast<std::size_t>(ActiveIndex())].name;
}

void Scenes::MakePersistent(Object& object) {
    Object& persistentRoot = *Self()._persistentRoot;
    // The climb starts at the object itself. One already under the persistent root keeps its
    // parent instead of being lifted to the top level.
    for (const Object* above = &object; above; above = above->_parent)
        if (above == &persistentRoot)
            return;
    object.SetParent(persistentRoot, false);
}

Ref<Object> Scenes::Find(std::string_view name) {
    return FindBy(&Object::name, name);
}

Ref<Object> Scenes::FindWithTag(std::string_view tag) {
    return FindBy(&Object::tag, tag);
}

Ref<Object> Scenes::FindBy(std::string Object::*field, std::string_view value) {
    Object* found = nullptr;
    Visit([&](Object& object) {
        // `Visit` cannot stop early, so `!found` keeps the first match.
        if (!found && object.IsActive() && object.*field == value)
            found = &object;
    });
    return found;
}

void Scenes::Enlist(Component& component) {
    if (!component._started)
        Self()._starting.emplace_back(component);
    else if (component._wantsUpdates && !std::exchange(component._isOnUpdateList, true))
        Self()._updating.emplace_back(component);
}

// The lists below grow while they are walked, so the loops go by index.

void Scenes::RunStarts() {
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // The exchange must stay last: a component skipped by the earlier checks keeps `_started`
        // false, so it can be queued again later. One queued twice starts once.
        if (!component || !component->_live || component->IsDoomed() || std::exchange(component->_started, true))
            continue;
        // `_started` is set by now, so this call leads to the update list.
        Enlist(*component);
        Guarded([&] { component->OnStart(); });
    }
    _starting.clear();
}

void Scenes::RunUpdates() {
    for (std::size_t i = 0; i < _updating.size(); ++i)
        if (Component* component = _updating[i].Get(); component && component->_live)
            Guarded([&] { component->OnUpdate(); });
    // A component that is merely not live stays listed.
    std::erase_if(_updating, [](const Ref<Component>& component) { return !component || !component->_wantsUpdates; });
}

void Scenes::DestroyDoomed() {
    // The action is moved out before it runs, since it may add to the list and so move the list's
    // storage.
    for (std::size_t i = 0; i < _doomed.size(); ++i)
        std::exchange(_doomed[i], nullptr)();
    _doomed.clear();
}

bool Scenes::ChangeScene() {
    if (!_pendingLoad)
        return false;
    _pendingLoad->_progress = SceneLoad::readyProgress;
    if (!_pendingLoad->allowActivation)
        return false;

    // Taken out first, so a `Load` made by the builder becomes a new request and does not stop
    // this one.
    const std::shared_ptr<SceneLoad> load = std::move(_pendingLoad);
    Clear(*_sceneRoot);
    _activeIndex = load->_index;
    _sceneRoot->SetUnderConstruction(true);
    Guarded([&] { _scenes[static_cast<std::size_t>(_activeIndex)].builder(*_sceneRoot); });
    _sceneRoot->SetUnderConstruction(false);
    // Set before `Complete`, so that whoever it wakes finds `IsDone` true.
    load->_progress = 1;
    load->_done.Complete();
    return true;
}

void Scenes::Clear(Object& root) {
    // Everything is disabled before anything is destroyed.
    root.SetUnderConstruction(true);
    // The loop ends only because `DestroyNow` takes the child off the root's list. The root is
    // left under construction, which `ChangeScene` ends after building.
    while (root.ChildCount() > 0)
        root.Child(0).DestroyNow();
}

void Scenes::DestroyAll() {
    Clear(*_sceneRoot);
    Clear(*_persistentRoot);
}

void Scenes::FreeDestroyed() {
    _graveyard.clear();
}

} // namespace engine

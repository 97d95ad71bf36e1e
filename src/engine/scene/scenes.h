#pragma once

#include "engine/base/signal.h"
#include "engine/base/subsystem.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A scene change in progress.
class SceneLoad {
public:
    /// The progress of a scene that is loaded and waits for `allowActivation`.
    static constexpr float readyProgress = 0.9f;

    bool allowActivation = true;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }

    /// Ends once the new scene is active.
    Task<> GetTask() const { return _done.GetTask(); }

private:
    friend class Scenes;

    int _index = 0;
    float _progress = 0;
    CompletionSource<> _done;
};

/// The list of scenes, the objects of the open one, and the objects that outlive it.
class Scenes : public Subsystem<Scenes> {
public:
    Scenes();

    /// Adds a scene at the next index, or gives a known name another builder. The builder gets the scene's root.
    /// `prepare`, when given, starts ahead of time what the scene's first frame would otherwise make itself, such as
    /// its pictures.
    static void Register(std::string name, Builder builder, Action prepare = nullptr);
    /// Runs the scene's `prepare` where frames are drawn, since only a renderer takes what it makes; it neither loads
    /// the scene nor complains of one that is unknown.
    static void Prepare(std::string_view name);
    /// The scene's build index, or -1 when no scene has that name.
    static int IndexOf(std::string_view name);

    /// Replaces the open scene at the end of the frame; the last request wins. An unknown scene throws.
    static std::shared_ptr<SceneLoad> Load(int index);
    static std::shared_ptr<SceneLoad> Load(std::string_view name);

    static int ActiveIndex() { return Self()._activeIndex; }
    static std::string ActiveName();

    /// Lets the object, and all under it, survive scene changes.
    static void MakePersistent(Object& object);

    /// Visits every object, persistent ones first. The visitor must not change the tree.
    static void Visit(auto&& visit) {
        for (const Object* root : {Self()._persistentRoot, Self()._sceneRoot})
            for (const auto& top : root->_children)
                top->Visit(visit);
    }

    /// These search the active objects only.
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);

    template <class T> static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        Visit([&](const Object& object) {
            if (object.IsActive())
                object.Collect(all);
        });
        return all;
    }

    template <class T> static Ref<T> FindFirst() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The engine calls it once it has a renderer, which alone takes what a preparation makes.
    void EnablePreparations() { _preparesScenes = true; }

    void RunStarts();
    void RunUpdates();
    void DestroyDoomed();
    /// Answers whether the scene changed.
    bool ChangeScene();
    void DestroyAll();

    /// Destroyed things keep their memory until here, so that code which is still running in them is safe.
    void FreeDestroyed();

private:
    friend class Component;
    friend class Object;

    struct Scene {
        std::string name;
        Builder builder;
        Action prepare;
    };

    static Object& Root() { return *Self()._sceneRoot; }
    static void Enlist(Component& component);
    static void DestroyLater(Action destroy) { Self()._doomed.push_back(std::move(destroy)); }
    static void Bury(std::shared_ptr<const void> memory) { Self()._graveyard.push_back(std::move(memory)); }
    static Ref<Object> FindBy(std::string Object::*field, std::string_view value);
    static void Clear(Object& root);

    std::vector<Scene> _scenes;
    int _activeIndex = -1;
    bool _preparesScenes = false;
    std::shared_ptr<SceneLoad> _pendingLoad;

    std::unique_ptr<Object> _top;
    Object* _persistentRoot;
    Object* _sceneRoot;

    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Action> _doomed;
    std::vector<std::shared_ptr<const void>> _graveyard;
};

} // namespace engine

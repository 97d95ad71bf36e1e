#pragma once

#include "engine/async/task.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

#include <memory>
#include <vector>

namespace engine {

class Object;

/// A piece of behaviour or data on an `Object`, which owns it. Made by `Object::Add`.
///
/// Its callbacks run in this order: `OnCreate` once, when its object is first active; `OnEnable`; `OnStart` once,
/// before the first update; `OnUpdate` each frame; `OnDisable`; and `OnDestroy`, if it was created. An exception
/// that leaves one is logged.
///
/// A member coroutine is a task of the component: it survives hiding and is dropped with the component.
class Component : public Referent, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    /// Not for the constructor. Throws once the object is destroyed.
    Object& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Removes the component at the end of the frame; asking twice is harmless.
    void Destroy();
    void DestroyNow();

    /// Makes the task a routine, which also stops when the object is hidden. Answers the same task, to stop it by.
    Task<> StartRoutine(Task<> task);
    void StopRoutines();

    /// Lets a member coroutine run to its end even when the component is destroyed first. The component's own fields
    /// stay usable for that long.
    void StartOutlivingTask(Task<> task);

    /// A delayed call, on game time. It is a task of the component.
    Task<> After(float seconds, Action call);
    Task<> Every(float seconds, Action call);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scenes;

    // Reaching this default takes the component off the update list, so most components cost nothing a frame.
    virtual void OnUpdate() { _wantsUpdates = false; }

    /// Runs whichever callbacks bring the component in line with its object. Safe to call at any time.
    void Refresh();
    void RunDestroyCallback();
    bool IsDoomed() const;

    Ref<Object> _owner;
    std::vector<Task<>> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _doomed = false;
    bool _dying = false;
    bool _wantsUpdates = true;
    bool _isOnUpdateList = false;
};

} // namespace engine

/*
 * Moves a component through its life by comparing what its flags and its object call for with what
 * has already run. Enabling, hiding and destroying all lead to Refresh, which makes the callbacks
 * due; destruction then adds OnDestroy and has the object release it.
 */
#include "engine/scene/component.h"

#include "engine/async/waits.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"

#include <utility>

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

bool Component::IsDoomed() const {
    return _doomed || Owner()._doomed;
}

void Component::Refresh() {
    const auto isShown = [this] { return !_dying && _owner && _owner->IsActive(); };
    if (isShown() && !std::exchange(_created, true))
        Guarded([this] { OnCreate(); });
    // Asked afresh, because OnCreate may have hidden the object.
    if (!isShown())
        StopRoutines();

    // A duplicate that removes itself on creation never comes to life.
    const bool live = isShown() && _enabled && (_live || !IsDoomed());
    // The new state is stored before the callback runs, so a Refresh from within it does not
    // repeat it.
    if (live == std::exchange(_live, live))
        return;
    if (live) {
        Scenes::Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::Destroy() {
    if (IsAlive() && !std::exchange(_doomed, true))
        Scenes::DestroyLater(Bind(this, &Component::DestroyNow));
}

void Component::DestroyNow() {
    if (std::exchange(_dying, true))
        return;
    // With _dying set this counts as hidden: routines stop, and a live component gets OnDisable
    // before OnDestroy.
    Refresh();
    RunDestroyCallback();
    Expire();
    if (_owner)
        _owner->Release(*this);
}

void Component::RunDestroyCallback() {
    _dying = true;
    if (std::exchange(_created, false))
        Guarded([this] { OnDestroy(); });
}

Task<> Component::StartRoutine(Task<> task) {
    task._outcome->BelongTo(*this);
    task._outcome->LogFailureAtOnce();
    std::erase_if(_routines, [](const Task<>& routine) { return routine.IsDone(); });
    _routines.push_back(task);
    // On a hidden object the routine is stopped at once, though the caller still gets its task.
    if (!_owner || !_owner->IsActive())
        StopRoutines();
    return task;
}

void Component::StopRoutines() {
    for (const Task<>& routine : _routines)
        routine.Stop();
    _routines.clear();
}

void Component::StartOutlivingTask(Task<> task) {
    task._outcome->Outlive(shared_from_this());
}

Task<> Component::After(float seconds, Action call) {
    co_await GameSeconds(seconds);
    Guarded(call);
}

Task<> Component::Every(float seconds, Action call) {
    // Counts from the last due time, so delays do not add up: with a period of 2, a call due at 12
    // that runs at 12.1 is followed by a wait of 1.9.
    for (double due = Time::Game() + seconds;; due += seconds) {
        co_await GameSeconds(due - Time::Game());
        Guarded(call);
    }
}

} // namespace engine

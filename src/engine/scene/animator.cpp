/*
 * Runs a small state machine: each update first looks for a transition, then advances the current
 * state's time and poses it, and at its end holds or plays the next state.
 */
#include "engine/scene/animator.h"

#include "engine/system/time.h"

#include <algorithm>
#include <fmt/core.h>

namespace engine {

void Animator::Play(std::string_view stateName) {
    const auto found = std::ranges::find(states, stateName, &State::name);
    if (found == states.end())
        throw std::invalid_argument(fmt::format("The animator has no state \"{}\".", stateName));
    _current = static_cast<std::size_t>(found - states.begin());
    _elapsed = 0;
    _isHolding = false;
    Show(0);
    // Comes last, so that a callback which plays another state is not overwritten.
    found->onEnter();
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = _parameters.find(parameter);
    return found != _parameters.end() && found->second;
}

void Animator::OnEnable() {
    if (!states.empty())
        Play(states.front().name);
}

void Animator::OnUpdate() {
    if (states.empty())
        return;
    // The first match in list order wins and uses up this update. A held state can still be left
    // this way.
    for (const Transition& transition : transitions)
        if (transition.from == CurrentState() && GetBool(transition.parameter) == transition.value)
            return Play(transition.to);
    if (_isHolding)
        return;

    const State& state = states[_current];
    _elapsed += Time::Delta();
    // A state of 0 seconds ends here at once, which also spares it the division below.
    _isHolding = _elapsed >= state.seconds;
    Show(_isHolding ? 1 : _elapsed / state.seconds);
    if (_isHolding && !state.next.empty())
        Play(state.next);
}

void Animator::Show(float progress) {
    if (const auto& pose = states[_current].pose)
        pose(progress);
}

} // namespace engine

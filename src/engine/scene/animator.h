#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays named states on game time. Each time it is enabled it begins again at its first state.
class Animator final : public Component {
public:
    struct State {
        std::string name;
        float seconds = 0;
        /// Puts the animated objects where they are at this progress, from 0 to 1.
        std::function<void(float)> pose = nullptr;
        /// The state that follows: its own name loops, and none holds the last pose.
        std::string next = {};
        Action onEnter = nullptr;
    };

    /// Taken as soon as the parameter has that value in the state `from`.
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value = true;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;

    /// Starts the state from its beginning. An unknown name throws.
    void Play(std::string_view stateName);
    const std::string& CurrentState() const { return states.at(_current).name; }

    void SetBool(const std::string& parameter, bool value) { _parameters[parameter] = value; }
    bool GetBool(std::string_view parameter) const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(float progress);

    std::map<std::string, bool, std::less<>> _parameters;
    std::size_t _current = 0;
    float _elapsed = 0;
    bool _isHolding = false;
};

} // namespace engine

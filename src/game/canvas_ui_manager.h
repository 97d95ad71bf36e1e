#pragma once

#include "core/pelko.h"
#include "engine/ui/text.h"

namespace Pelko {

/// The actions of the end panels' buttons. Every way on loads a scene afresh.
class CanvasUiManager final : public Component {
public:
    static constexpr int firstReachScore = 30, reachScoreStep = 20;
    static constexpr std::string_view menuScene = "Menu";

    static inline RunLocal<int> maxScore;

    int currentLevelNo = 1;
    Ref<Text> thisLevelNo, nextLevelNo;
    int CurrentLevelWM = 0;

    void Next();
    void RetryGame();
    void Home();
    void Reload();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Wipes every stored key of the player's when P is pressed, in debug builds only.
void WipePreferencesOnRequest();

} // namespace Pelko

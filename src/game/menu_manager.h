#pragma once

#include "core/pelko.h"

namespace Pelko {

/// The actions of the menu's buttons.
class MenuManager final : public Component {
public:
    static constexpr int playSceneIndex = 1;
    /// Nothing is published to these yet, and an empty link opens nothing.
    static constexpr std::string_view moreGamesLink = "", rateUsLink = "", privacyPolicyLink = "";

    void Play();
    void MoreGames();
    void RateUs();
    void PrivacyPolicy();

private:
    void OnUpdate() override;
};

} // namespace Pelko

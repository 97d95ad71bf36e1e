#pragma once

#include "core/messaging/message_manager.h"
#include "core/prefs/player_prefs.h"
#include "support/app_test.h"

using Ostrel::PlayerPrefs;

inline constexpr std::string_view storePage = "https://play.example.com/store/apps/details?id=com.example.doubledrop";
inline constexpr std::string_view feedbackMail =
    "mailto:support@example.com?subject=%E2%98%85%20Double%20Drop%20%E2%98%85%20%28Version%3A%201.0.0%20-%20"
    "English%29%20FeedbackRate%20Mail&body=-------------------------------------%0A";

/// The shipped game, with the rating events and the other bus messages that a prompt posts.
class PromptJourney : public AppTest {
protected:
    void LaunchToGame() {
        AppTest::LaunchToGame();
        _observations.clear();
        _observations.emplace_back(MessageID::TrackCustomRateEvent, [this](const Pelko::Message& message) {
            events.push_back(*message.Get<std::string>("eventName"));
        });
        _observations.emplace_back(MessageID::BonusSuccess, [this](const Pelko::Message&) { ++bonusGrants; });
    }

    /// A player who knew the rate prompt of an older version, which kept its launch count elsewhere.
    void LaunchToGameAsOldPlayer() {
        Launch();
        Preferences::SetInt("PELKO_numAppLaunch", 5);
        LaunchToGame();
    }

    /// Taps each button in turn, letting every fade in or out end.
    void TapThrough(const std::vector<std::string>& buttons) {
        Wait(0.5);
        for (const std::string& button : buttons) {
            Tap(button);
            Wait(0.5);
        }
    }

    std::vector<std::string> Links() const {
        std::vector<std::string> links;
        for (const Json& call : Calls("links", "Open"))
            links.push_back(call["url"]);
        return links;
    }

    std::vector<std::string> events;
    int bonusGrants = 0;

private:
    std::vector<Observation> _observations;
};

#pragma once

#include "engine/system/files.h"
#include "game/ball_spawner.h"
#include "support/app_test.h"

/// Whole runs of the game as it ships: its own settings, its own phones, and a player who only taps and drops.
class PlayerJourney : public AppTest {
protected:
    /// Lays one of the shipped phones over the default one.
    void UsePhone(std::string_view file) { device.merge_patch(ReadJsonFile(installFolder / "devices" / file)); }

    /// Drops ball after ball, one side, the middle, the other side, as a careless player does, until the pile has
    /// stayed over the line long enough to lose. Answers the number of drops.
    int PlayUntilLost() {
        static constexpr float places[] = {-2.4f, 0, 2.4f, 0.6f};
        const auto spawner = Scenes::FindFirst<Pelko::BallSpawner>();
        for (int drops = 0;; ++drops) {
            Drive().Until([&] { return IsActive("LosePanel") || spawner->ballOnSpawner; }, "the next ball");
            if (IsActive("LosePanel"))
                return drops;
            Drive().Drop(places[drops % std::size(places)]);
        }
    }

    /// Puts two 2048s side by side in the container: the round's last merge.
    void PlayUntilWon() { Run("ball 2048 -0.6 -3.8\n ball 2048 0.6 -2\n until object WinPanel"); }

    /// What the game's own preferences hold on disk.
    Json SavedPrefs() const { return ReadJsonFile(dataFolder / "prefs.json"); }
    static Json Store() { return Driver::State()["store"]; }

    /// The links the app asked the phone to open, in order.
    std::vector<std::string> OpenedLinks() const {
        std::vector<std::string> links;
        for (const Json& call : Calls("links", "Open"))
            links.push_back(call["url"]);
        return links;
    }

    /// The names of the events that reached one analytics service.
    std::vector<std::string> Events(std::string_view service) const {
        std::vector<std::string> names;
        for (const Json& call : Calls(service, service == "facebook" ? "LogAppEvent" : "Event"))
            names.push_back(call["name"]);
        return names;
    }
};

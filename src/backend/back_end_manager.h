#pragma once

#include "backend/back_end_responses.h"
#include "core/messaging/message_manager.h"
#include "engine/system/web.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pelko {

/// A client of the leaderboard backend: it registers the game, registers and deletes the player and sends scores,
/// each as a form POST to `serverURL` followed by the request's path.
///
/// Nothing starts it: starting the component throws, nothing sets `Instance`, and its operations and observers work
/// only for whoever calls them. Each request runs in a routine of its own, which ends with the component.
class BackEndManager final : public Component {
public:
    static constexpr std::string_view AddPlayerMessageID = MessageID::AddPlayer;
    static constexpr std::string_view AddScoreMessageID = MessageID::AddScore;
    static constexpr std::string_view ScoresMessageID = MessageID::Scores;
    static constexpr std::string_view FBScoreMessageID = MessageID::FBScore;
    static constexpr std::string_view BestScoresMessageID = MessageID::BestScores;
    /// The engine preference that keeps the id the backend gave the player.
    static constexpr std::string_view playerIDPref = "BackEndManager.playerID";

    static const Ref<BackEndManager>& Instance() { return _instance; }

    std::string gameID;
    /// The paths are appended to it as they stand.
    std::string serverURL;
    std::string playerID;
    std::string playerName;

    /// Listens for the social login, the player's name and scores; the observers end with the component.
    void AddObservers();

    void AddGame();
    void AddPlayer();
    void AddScore(int level, int score, int stars);
    void DeletePlayer();

    /// One URL-encoded form of the entries in their order, with "test" = "1" after them in debug builds. Not sent.
    WebRequest POST(std::string url, const Dictionary& data) const;

    Task<> AddGameToDB(Dictionary form);
    Task<> AddPlayerToDB(Dictionary form);
    /// Adds "gameID" and "playerID" to the form first, and throws when it holds either already. The player is the one
    /// of the last player request: before any, "playerID" goes empty, whatever id is stored.
    Task<> AddScoreToDB(Dictionary form);
    Task<> DeletePlayerFromDB(Dictionary form);

private:
    void OnStart() override;
    void OnDestroy() override;

    /// Sends the form and answers the reply's body, or nothing when the request did not succeed.
    Task<std::optional<std::string>> Send(std::string path, Dictionary form);

    void TakeStoredPlayerID();
    void AddFacebookPlayer(bool withName);
    void OnLogin(const Message& message);
    void OnName(const Message& message);
    void OnAddScore(const Message& message);

    MessageObserver addPlayerMessageObserver;
    MessageObserver updatePlayerMessageObserver;
    MessageObserver addScoreMessageObserver;
    std::vector<Observation> _observations;

    static inline Ref<BackEndManager> _instance;
};

} // namespace Pelko

/*
 * Sends the leaderboard's requests and keeps the player's id in step with the replies. A public
 * operation or an observer builds a form and starts a routine; the routine calls Send, which has
 * POST build the request and waits for the response. They share playerID: TakeStoredPlayerID loads
 * or makes it, a usable add-player reply replaces and stores it, and a successful deletion clears
 * it.
 */
#include "backend/back_end_manager.h"

#include "backend/facebook_manager.h"
#include "engine/system/preferences.h"
#include "engine/system/random.h"

namespace Pelko {

void BackEndManager::OnStart() {
    throw NotImplemented();
}

void BackEndManager::OnDestroy() {
    StopRoutines();
    // Dropping the observations ends the listening, so that no message reaches the destroyed
    // component.
    _observations.clear();
}

void BackEndManager::AddObservers() {
    addPlayerMessageObserver = Bind(this, &BackEndManager::OnLogin);
    updatePlayerMessageObserver = Bind(this, &BackEndManager::OnName);
    addScoreMessageObserver = Bind(this, &BackEndManager::OnAddScore);
    _observations.emplace_back(FacebookManager::LoginMessageID, addPlayerMessageObserver);
    _observations.emplace_back(FacebookManager::NameMessageID, updatePlayerMessageObserver);
    _observations.emplace_back(AddScoreMessageID, addScoreMessageObserver);
}

void BackEndManager::AddGame() {
    StartRoutine(AddGameToDB({{"gameID", gameID}, {"name", Application::Facts().productName}}));
}

void BackEndManager::AddPlayer() {
    TakeStoredPlayerID();
    StartRoutine(AddPlayerToDB({{"gameID", gameID}, {"playerID", playerID}}));
}

void BackEndManager::AddScore(int level, int score, int stars) {
    StartRoutine(AddScoreToDB({{"level", level}, {"score", score}, {"stars", stars}}));
}

void BackEndManager::DeletePlayer() {
    TakeStoredPlayerID();
    StartRoutine(DeletePlayerFromDB({{"gameID", gameID}, {"playerID", playerID}}));
}

WebRequest BackEndManager::POST(std::string url, const Dictionary& data) const {
    WebRequest::Form form;
    for (const auto& [name, value] : data)
        form.emplace_back(name, value.ToString());
    if (Application::IsDebugBuild())
        form.emplace_back("test", "1");
    return {std::move(url), std::move(form)};
}

// The form is taken by value because the routine can outlive the caller's temporary.
Task<> BackEndManager::AddGameToDB(Dictionary form) {
    Task<std::optional<std::string>> sending = Send("/game/add_game", std::move(form));
    co_await sending;
}

Task<> BackEndManager::AddPlayerToDB(Dictionary form) {
    Task<std::optional<std::string>> sending = Send("/game/add_player", std::move(form));
    const std::optional<std::string> reply = co_await sending;
    if (!reply)
        co_return;
    // An empty id would make the player a stranger to the backend from now on, so the one we have stays.
    const std::string_view id = Trim(*reply, "\"");
    // A reply of "p7" in quotes gives p7, and a reply of two quotes alone gives an empty id.
    if (id.empty()) {
        Log::Error("WWW Error: the add-player reply holds no player id: \"{}\"", *reply);
        co_return;
    }
    playerID = id;
    Preferences::SetString(playerIDPref, playerID);
    // Posted last, so observers find the new id in both the member and the preference.
    MessageManager::Post(AddPlayerMessageID, this);
}

Task<> BackEndManager::AddScoreToDB(Dictionary form) {
    form.Add("gameID", gameID);
    form.Add("playerID", playerID);
    Task<std::optional<std::string>> sending = Send("/game/add_score", std::move(form));
    co_await sending;
}

Task<> BackEndManager::DeletePlayerFromDB(Dictionary form) {
    Task<std::optional<std::string>> sending = Send("/game/delete_player", std::move(form));
    const std::optional<std::string> reply = co_await sending;
    if (!reply)
        co_return;
    // Reached only after a successful reply, so a failed deletion leaves the player's id and name
    // as they were.
    playerID.clear();
    playerName.clear();
    Preferences::SetString(playerIDPref, "");
}

// Integer division sorts the status: 204 / 100 is 2 and passes, 302 / 100 is 3 and fails. A failed
// transfer and a bad status both answer nothing, so callers need only one check.
Task<std::optional<std::string>> BackEndManager::Send(std::string path, Dictionary form) {
    Task<WebResponse> sending = Web::Send(POST(serverURL + path, form));
    const WebResponse response = co_await sending;
    // A status outside 2xx is no success, whatever the transfer itself says.
    if (response.result != WebResponse::Result::Success || response.status / 100 != 2) {
        Log::Info("WWW Error: {}", response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
        co_return std::nullopt;
    }
    co_return response.body;
}

void BackEndManager::TakeStoredPlayerID() {
    // A new id is not stored here. AddPlayerToDB writes the preference once the backend has
    // replied, so while none is stored each call makes a fresh id.
    playerID = Preferences::HasKey(playerIDPref) ? Preferences::GetString(playerIDPref) : NewGuid();
}

void BackEndManager::AddFacebookPlayer(bool withName) {
    // An id already in memory is kept, so that the login and the name requests speak for the same
    // player.
    if (playerID.empty())
        TakeStoredPlayerID();
    Dictionary form{{"gameID", gameID}, {"playerID", playerID}, {"facebookID", *FacebookManager::userID}};
    if (withName)
        form.Add("name", playerName);
    StartRoutine(AddPlayerToDB(std::move(form)));
}

void BackEndManager::OnLogin(const Message&) {
    AddFacebookPlayer(false);
}

void BackEndManager::OnName(const Message&) {
    // Set first, because AddFacebookPlayer reads playerName for the form.
    playerName = *FacebookManager::userName;
    AddFacebookPlayer(true);
}

void BackEndManager::OnAddScore(const Message& message) {
    // Scores are dropped while nobody is logged in, and a message without data is skipped because
    // there would be no form to copy.
    if (FacebookManager::IsLoggedIn() && message.data)
        StartRoutine(AddScoreToDB(*message.data));
}

} // namespace Pelko

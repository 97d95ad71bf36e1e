/*
 * Drives the leaderboard client against a local HTTP server and checks the forms it posts and what
 * it does with the replies. A call on the client leads to a request that the server records on its
 * own thread, and the reply is handled while the test runs frames, so the tests wait on conditions
 * instead of checking at once. The player id lives both in the client and in the preferences, and
 * many tests check that the two change together or not at all. To show that something was not
 * sent, a test sends a harmless add_game request afterwards and looks at the complete list of
 * paths.
 */
#include "backend/back_end_manager.h"
#include "backend/facebook_manager.h"
#include "backend/leaderboard_server.h"
#include "engine/system/preferences.h"
#include "support/app_test.h"

#include <thread>

namespace {

using engine::Ref;
using Pelko::Message;

using Fields = LeaderboardServer::Fields;
using Field = Fields::value_type;

// Lowercase hexadecimal in groups of 8, 4, 4, 4 and 12 digits, without braces.
constexpr const char* guidPattern = "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$";

class Leaderboard : public EmptySceneTest {
protected:
    LeaderboardServer server;
    Ref<BackEndManager> client;

    void SetUp() override {
        EmptySceneTest::SetUp();
        // The bus has to exist before the observer below is added to it.
        Spawn<MessageManager>();
        announcements.emplace(BackEndManager::AddPlayerMessageID,
                              [this](const Message& message) { announcers.push_back(message.sender.Get()); });
        client = NewClient();
    }

    // The app goes first, so that no request of it is still open when the server stops.
    void TearDown() override { Quit(); }

    /// A client of the test server. Its start throws, as it always does.
    Ref<BackEndManager> NewClient(std::string serverURL = "") {
        // The address and the game id are set in the spawn callback, before the frames below run
        // the start.
        Ref<BackEndManager> made = &Spawn<BackEndManager>([&](BackEndManager& fresh) {
            fresh.serverURL = serverURL.empty() ? server.Url() : serverURL;
            fresh.gameID = "dd-01";
        });
        Frames();
        // Takes the exception out of the record, and checks that the start threw exactly this one.
        EXPECT_THAT(TakeExceptions(), ElementsAre("The method or operation is not implemented."));
        return made;
    }

    /// Runs frames, giving way to the server's threads, until the condition holds.
    void Until(const std::function<bool()>& condition, std::string_view what) {
        Drive().Until(
            [&] {
                // The server answers on another thread, which may need this core before the
                // condition can come true.
                std::this_thread::yield();
                return condition();
            },
            what);
    }

    // The count covers every request since the server was made, not since the last wait, so a
    // test's second request needs 2.
    void UntilReceived(std::size_t count) {
        Until([&] { return server.Received().size() >= count; }, "the request");
    }

    // Needs at least one received request, since back() on an empty list is undefined. Call
    // UntilReceived first.
    Fields LastForm() const { return server.Received().back().Form(); }

    // Counts announcements by their log lines, so ClearLog also forgets the earlier ones.
    std::vector<std::string> Announcements() {
        return Logged(fmt::format("Posting Notification [{}]", BackEndManager::AddPlayerMessageID));
    }

    /// The senders of the announcements that reached the bus's observers.
    std::vector<const Referent*> announcers;
    // Optional because it can be made only once the bus is there. Declared after the list its
    // callback fills, it is destroyed before that list.
    std::optional<Observation> announcements;
};

TEST_F(Leaderboard, StartingThrowsAndNothingBecomesTheInstance) {
    // The fixture has already seen the one exception of the start.
    EXPECT_TRUE(client);
    EXPECT_FALSE(BackEndManager::Instance());
}

TEST_F(Leaderboard, EachRequestPostsItsFormFieldsInOrder) {
    // AddPlayer and DeletePlayer take this stored id. AddScore sends only what the client already
    // holds, so its case must come after AddPlayer.
    Preferences::SetString(BackEndManager::playerIDPref, "p-7");
    struct Case {
        std::function<void(BackEndManager&)> send;
        std::string path;
        Fields fields;
    };
    const std::vector<Case> cases{
        {[](BackEndManager& c) { c.AddGame(); }, "/game/add_game", {{"gameID", "dd-01"}, {"name", "Double Drop"}}},
        {[](BackEndManager& c) { c.AddPlayer(); }, "/game/add_player", {{"gameID", "dd-01"}, {"playerID", "p-7"}}},
        {[](BackEndManager& c) { c.AddScore(3, 120, 2); },
         "/game/add_score",
         {{"level", "3"}, {"score", "120"}, {"stars", "2"}, {"gameID", "dd-01"}, {"playerID", "p-7"}}},
        {[](BackEndManager& c) { c.DeletePlayer(); },
         "/game/delete_player",
         {{"gameID", "dd-01"}, {"playerID", "p-7"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].send(*client);
        // The requests pile up in one server, so case i is the one numbered i + 1. Waiting for it
        // before the next send keeps back() on the right request.
        UntilReceived(i + 1);
        const LeaderboardServer::Request request = server.Received().back();
        EXPECT_EQ(request.path, cases[i].path);
        EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(request.Form(), cases[i].fields) << cases[i].path;
    }
}

TEST_F(Leaderboard, FieldsAreUrlEncoded) {
    client->gameID = "Drop & Roll=1 ñ";
    client->AddGame();
    UntilReceived(1);
    // Spaces become plus signs, "&" and "=" are escaped so they can't split the form, and "ñ" is
    // sent as its two UTF-8 bytes, C3 and B1.
    EXPECT_EQ(server.Received().back().body, "gameID=Drop+%26+Roll%3D1+%C3%B1&name=Double+Drop");
}

TEST_F(Leaderboard, OnlyDebugBuildsAddTheTestFieldLast) {
    for (const bool isDebug : {false, true}) {
        // Set before the launch, and a new client is spawned for each build kind. The server lives
        // through both rounds, so the debug request is the second it receives.
        debug = isDebug;
        LaunchEmpty();
        client = NewClient();
        client->AddGame();
        UntilReceived(isDebug ? 2 : 1);
        Fields expected{{"gameID", "dd-01"}, {"name", "Double Drop"}};
        if (isDebug)
            expected.emplace_back("test", "1");
        EXPECT_EQ(LastForm(), expected) << "debug " << isDebug;
    }
}

TEST_F(Leaderboard, WithoutAStoredIdEachPlayerRequestMakesAFreshOneAndStoresNone) {
    // A failing status means no reply can supply an id, so whatever gets stored would have to be
    // one the client made itself.
    server.Answer("/game/add_player", 503);
    client->AddPlayer();
    client->AddPlayer();
    UntilReceived(2);
    // Index 1 is the playerID field, which follows gameID in the form.
    const std::string first = server.Received()[0].Form()[1].second;
    const std::string second = server.Received()[1].Form()[1].second;
    EXPECT_THAT(first, MatchesRegex(guidPattern));
    EXPECT_THAT(second, MatchesRegex(guidPattern));
    EXPECT_NE(first, second);
    // A request is recorded before it is answered. Only after both failures are logged has the
    // client finished with the replies, and the missing key means something.
    Until([&] { return Logged("WWW Error").size() == 2; }, "both failures");
    EXPECT_FALSE(Preferences::HasKey(BackEndManager::playerIDPref));
}

TEST_F(Leaderboard, TheAddPlayerReplyBecomesThePlayerIdWithoutItsQuotes) {
    server.Answer("/game/add_player", 200, "\"42\"");
    client->AddPlayer();
    Until([] { return Preferences::HasKey(BackEndManager::playerIDPref); }, "the stored id");
    EXPECT_EQ(Preferences::GetString(BackEndManager::playerIDPref), "42");
    EXPECT_EQ(client->playerID, "42");
    // Waited for separately, as the stored id alone doesn't show that the announcement has reached
    // the observers.
    Until([&] { return !announcers.empty(); }, "the announcement");
    EXPECT_THAT(announcers, ElementsAre(client.Get()));
}

TEST_F(Leaderboard, AReplyWithoutAnIdKeepsTheStoredOneAndIsAnError) {
    // No body, one pair of quotes and two pairs: in each, nothing is left once the quotes are
    // taken off.
    for (const std::string reply : {"", "\"\"", "\"\"\"\""}) {
        Preferences::SetString(BackEndManager::playerIDPref, "p-7");
        server.Answer("/game/add_player", 200, reply);
        // Without this, the error of the previous reply would end the wait below at once.
        ClearLog();
        client->AddPlayer();
        Until([this] { return !Logged(LogLevel::Error).empty(); }, "the error");
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("holds no player id"))) << reply;
        EXPECT_EQ(Preferences::GetString(BackEndManager::playerIDPref), "p-7") << reply;
        EXPECT_EQ(client->playerID, "p-7") << reply;
        EXPECT_THAT(Announcements(), IsEmpty()) << reply;
    }
}

TEST_F(Leaderboard, AFailedRequestIsLoggedAndChangesNothing) {
    struct Case {
        std::string name;
        std::function<void()> breakIt;
        std::string logLine;
    };
    // Made before the loop, since making a client runs frames and takes the exception of its
    // start. Nothing listens on its port.
    Ref<BackEndManager> refused = NewClient(fmt::format("http://127.0.0.1:{}", LeaderboardServer::ClosedPort()));
    const std::vector<Case> cases{
        {"error status",
         [&] {
             server.Answer("/game/add_player", 500);
             server.Answer("/game/delete_player", 500);
         },
         "WWW Error: HTTP 500"},
        {"refused connection", [&] { client = refused; }, "WWW Error: Couldn't connect to server"},
    };
    for (const Case& broken : cases) {
        Preferences::SetString(BackEndManager::playerIDPref, "p-7");
        // Comes before the client is used, because the second case swaps in the client of the
        // closed port.
        broken.breakIt();
        client->playerName = "Ada";
        ClearLog();
        client->AddPlayer();
        client->DeletePlayer();
        // One line for each of the two requests, so both have failed before the state is checked.
        Until([&] { return Logged(broken.logLine).size() == 2; }, broken.logLine);
        EXPECT_EQ(Preferences::GetString(BackEndManager::playerIDPref), "p-7") << broken.name;
        EXPECT_EQ(client->playerID, "p-7") << broken.name;
        EXPECT_EQ(client->playerName, "Ada") << broken.name;
        EXPECT_THAT(Announcements(), IsEmpty()) << broken.name;
    }
}

TEST_F(Leaderboard, ASuccessfulDeleteForgetsThePlayer) {
    Preferences::SetString(BackEndManager::playerIDPref, "p-7");
    client->playerName = "Ada";
    client->DeletePlayer();
    Until([] { return Preferences::GetString(BackEndManager::playerIDPref).empty(); }, "the cleared id");
    // The id is cleared by storing an empty text, and the key itself stays.
    EXPECT_TRUE(Preferences::HasKey(BackEndManager::playerIDPref));
    EXPECT_EQ(client->playerID, "");
    EXPECT_EQ(client->playerName, "");
}

TEST_F(Leaderboard, AScoreBeforeAnyPlayerRequestGoesWithoutAPlayer) {
    // Stored but not yet read: the client's own id is still empty, and a score does not fetch it.
    Preferences::SetString(BackEndManager::playerIDPref, "p-7");
    client->AddScore(1, 10, 0);
    UntilReceived(1);
    EXPECT_THAT(LastForm(), Contains(Field("playerID", "")));
    EXPECT_EQ(client->playerID, "");
    EXPECT_EQ(Preferences::GetString(BackEndManager::playerIDPref), "p-7");

    // A player request, even a failed one, takes the stored id, and the scores after it go with it.
    server.Answer("/game/add_player", 503);
    client->AddPlayer();
    UntilReceived(2);
    // The same call as before now carries "p-7", although the player request between them was
    // answered with 503.
    client->AddScore(2, 20, 1);
    UntilReceived(3);
    EXPECT_THAT(LastForm(), Contains(Field("playerID", "p-7")));
}

TEST_F(Leaderboard, AClientDestroyedMidRequestHandlesNoReply) {
    server.Answer("/game/add_player", 200, "\"42\"");
    // Must come before the request, or the reply could arrive while the client still lives. The
    // server records a request before it waits, so UntilReceived(1) succeeds while the reply is
    // held.
    server.Hold();
    client->AddPlayer();
    UntilReceived(1);
    client->Owner().Destroy();
    // Lets the destruction take effect before the reply is released.
    Frames();
    server.Release();
    // Counts replies the server has prepared, not ones that have arrived, which is why a second
    // request follows.
    Until([&] { return server.Answered() == 1; }, "the held reply");

    // Once a later client's request has gone both ways, the first reply has had every chance to arrive.
    NewClient()->AddGame();
    Until([&] { return server.Answered() == 2; }, "the second reply");
    Frames(3);
    EXPECT_FALSE(Preferences::HasKey(BackEndManager::playerIDPref));
    EXPECT_THAT(Announcements(), IsEmpty());
    EXPECT_THAT(Logged("WWW Error"), IsEmpty());
}

TEST_F(Leaderboard, TheLoginAndNameMessagesAddTheSocialPlayer) {
    Preferences::SetString(BackEndManager::playerIDPref, "p-7");
    *FacebookManager::userName = "Ada";
    client->AddObservers();
    MessageManager::Post(FacebookManager::LoginMessageID, nullptr);
    UntilReceived(1);
    // The login message sends the facebookID field even when it is empty, and no name. The name
    // message below adds the name as the last field.
    EXPECT_EQ(LastForm(), (Fields{{"gameID", "dd-01"}, {"playerID", "p-7"}, {"facebookID", ""}}));

    MessageManager::Post(FacebookManager::NameMessageID, nullptr);
    UntilReceived(2);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(LastForm(), (Fields{{"gameID", "dd-01"}, {"playerID", "p-7"}, {"facebookID", ""}, {"name", "Ada"}}));
    EXPECT_EQ(client->playerName, "Ada");
}

TEST_F(Leaderboard, ScoreMessagesWaitForALoginThatNeverComes) {
    client->AddObservers();
    MessageManager::Post(BackEndManager::AddScoreMessageID, nullptr, Dictionary{{"level", 4}});
    Frames(2);
    // The score message should leave no request. This one gives the test something to wait for,
    // and a score sent after all would show up beside it in the paths.
    client->AddGame();
    UntilReceived(1);
    Frames(3);
    EXPECT_THAT(server.Paths(), ElementsAre("/game/add_game"));
}

TEST_F(Leaderboard, ObserversEndWithTheClient) {
    client->AddObservers();
    client->Owner().Destroy();
    // The observers end with the destroyed object, so the message has to be posted after these
    // frames.
    Frames();
    MessageManager::Post(FacebookManager::LoginMessageID, nullptr);
    Frames(2);
    // A new client sends the marker request, as the old one is gone. It never calls AddObservers,
    // so a login request in the list could come only from the destroyed client.
    NewClient()->AddGame();
    UntilReceived(1);
    Frames(3);
    EXPECT_THAT(server.Paths(), ElementsAre("/game/add_game"));
}

TEST_F(Leaderboard, AScoreFormThatAlreadyNamesThePlayerIsRefusedUnsent) {
    // The call itself doesn't throw. The task keeps the exception and Result() raises it, because
    // the form would otherwise name playerID twice.
    const Task<> refused = client->AddScoreToDB(Dictionary{{"playerID", "p-1"}});
    EXPECT_THROW(refused.Result(), std::invalid_argument);
    // If the refused form had been posted, its path would be listed beside this one.
    client->AddGame();
    UntilReceived(1);
    EXPECT_THAT(server.Paths(), ElementsAre("/game/add_game"));
}

} // namespace

/*
 * Plays two launches of a game that has an update waiting, one taking the offer and one putting it
 * off, and both must reach the Game scene.
 */
#include "journeys/journey.h"

namespace {

using UpdateJourney = PlayerJourney;

TEST_F(UpdateJourney, AnOutdatedGameOffersTheStorePageAtEachLaunchAndPlaysOnEitherWay) {
    device["update"]["available"] = true;
    Launch();
    Run("until object UpdateButton\n wait 5");
    EXPECT_EQ(Scenes::ActiveName(), "Boot") << "The boot waits for the answer.";
    EXPECT_THAT(Texts(), IsSupersetOf({"Update", "Not now"}));

    Run("tap UpdateButton\n until scene Game");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://play.example.com/store/apps/details?id=com.example.doubledrop"));
    EXPECT_EQ(Time::Scale(), 1);

    // Back without updating, the player is asked again and goes on.
    Launch();
    Run("until object LaterButton\n tap LaterButton\n until scene Game\n drop 0\n wait 1");
    // Links count from the latest launch, so the store page opened in the first one doesn't show
    // here.
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    EXPECT_FALSE(IsActive("UpdateButton"));
    EXPECT_THAT(Driver::State()["balls"], SizeIs(1));
    EXPECT_EQ(Store()["PELKO_numAppLaunch"], 2);
}

} // namespace

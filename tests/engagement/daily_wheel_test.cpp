/*
 * Plays the daily wheel in the running app, from the menu's button through the spin to the
 * announced prize, and checks its angles, texts, pictures and pixels. Prizes reach the fixture as
 * GrantPrice messages, and the sector chosen by the wheel is read from currIndex. Tests that
 * change the settings or the saved date do so between Launch and ToMenu, before the wheel is
 * opened. Wait moves time on within a launch, while adding to now between launches lets hours pass
 * with the stored date kept.
 */
#include "core/messaging/message_manager.h"
#include "core/prefs/player_prefs.h"
#include "engagement/daily_wheel.h"
#include "engagement/daily_wheel_manager.h"
#include "engagement/daily_wheel_parts.h"
#include "support/app_test.h"

#include <cmath>

namespace {

using Ostrel::PlayerPrefs;

/// The shipped wheel, opened from the menu's tray, with the prizes that it announces.
class DailyWheelTest : public AppTest {
protected:
    // For tests that have nothing to change between the launch and the first scene; the others
    // call Launch and ToMenu themselves.
    void LaunchToMenu() {
        Launch();
        ToMenu();
    }

    /// From a launch that has not run yet, to the menu.
    void ToMenu() {
        Drive().UntilScene("Game");
        prizes.clear();
        // Replaces the subscription of the previous launch, and prizes has just been emptied, so a
        // test that launches twice counts only the prizes of its latest launch.
        _grants.emplace(MessageID::GrantPrice, [this](const Pelko::Message& message) {
            prizes.push_back(message.Get<DailyWheelReward>("reward")->amount);
        });
        Tap("HudHomeButton");
        Drive().UntilScene("Menu");
    }

    void OpenWheel() {
        Tap("DailyButton");
        Wait(0.5);
    }

    static DailyWheel& Wheel() { return *DailyWheel::Instance(); }
    // Answers the loaded settings themselves and not a copy, so a test that writes to them changes
    // what the wheel will read.
    static DailyWheelSettings& Shipped() {
        return *Resources::Load<DailyWheelSettings>(DailyWheelSettings::resourceName);
    }

    /// The wheel's angle less the chosen sector's, which is 0 when that sector rests under the pointer.
    static double OffsetFromChosenSector() {
        const double share = 360.0 / static_cast<double>(Shipped().rewards.size());
        // The wheel turns by negative angles, so adding the sector's own angle cancels it, and the
        // remainder drops whole turns. With 5 rewards and index 2 the wheel rests at -(720 + 144)
        // = -864, and -864 + 144 = -720 folds to 0. An error to either side stays small, as the
        // result lies between -180 and 180.
        return std::remainder(Wheel().RewardsContainer->WorldRotation() + share * Wheel().currIndex, 360.0);
    }

    /// Which pixels of an element on the screen are the dark ink of its text, row by row from the bottom, and the
    /// first and last columns of that ink.
    struct Ink {
        std::vector<std::vector<bool>> rows;
        int left = 0, right = 0;
    };

    Ink InkOf(std::string_view element) {
        const Bitmap screen = Drive().Screenshot();
        const Object& text = *Driver::Find(element);
        const engine::Rect bounds = text.GetRect()->Bounds();
        const auto low = Size(text.WorldPose().Apply(bounds.Min())), high = Size(text.WorldPose().Apply(bounds.Max()));
        // The edges start the wrong way round, left at the high end and right at the low end, so
        // that the first dark pixel sets both. Without any ink, left stays right of right, which
        // the callers can test for.
        Ink ink{{}, high.x, low.x};
        for (int y = low.y; y < high.y; ++y) {
            std::vector<bool>& row = ink.rows.emplace_back();
            // Starts at the screen's first column and not at the element's, so an index into a row
            // is a screen column and two shots can be compared even if the element has changed its
            // width.
            for (int x = 0; x < high.x; ++x) {
                // The bitmap counts its rows from the top and the scene from the bottom, so y is
                // turned over.
                const Color colour = screen.At(x, screen.Pixels().y - 1 - y);
                // Ink is where the three channels add up to less than 1.4: a grey of 0.4 each
                // gives 1.2 and counts, one of 0.5 gives 1.5 and does not.
                row.push_back(x >= low.x && colour.r + colour.g + colour.b < 1.4f);
                if (row.back())
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            }
        }
        return ink;
    }

    std::vector<int> prizes;

private:
    // Holds the subscription for as long as the fixture lives; it is empty until the first ToMenu.
    std::optional<Observation> _grants;
};

TEST_F(DailyWheelTest, SpinsOnceADayAcrossLaunches) {
    LaunchToMenu();
    EXPECT_FALSE(IsActive("Remaining")) << "A fresh install has its spin at once.";
    OpenWheel();
    ASSERT_TRUE(IsActive("SpinButton"));
    EXPECT_FALSE(IsActive("NextSpin"));
    Tap("SpinButton");
    Wait(3.5);
    ASSERT_THAT(prizes, SizeIs(1));
    EXPECT_EQ(prizes[0], Shipped().rewards[Wheel().currIndex].amount);
    EXPECT_FALSE(IsActive("SpinButton"));
    // The last digit is left open, because a few seconds may pass between the granting of the
    // prize and this check.
    EXPECT_THAT(Wheel().disabledText->text, StartsWith("Next spin in 23:59:5"));

    now += 23h;
    LaunchToMenu();
    EXPECT_TRUE(IsActive("Remaining"));
    OpenWheel();
    EXPECT_FALSE(IsActive("SpinButton"));
    EXPECT_THAT(Texts(), Contains(StartsWith("Next spin in 01:00:0")));

    // Together with the 23 hours above this makes 25, past the full day that a new spin needs.
    now += 2h;
    LaunchToMenu();
    OpenWheel();
    ASSERT_TRUE(IsActive("SpinButton"));
    Tap("SpinButton");
    Wait(3.5);
    EXPECT_THAT(prizes, SizeIs(1)) << "Each launch counts its own prizes.";
    // The check comes 3.5 seconds after the press, so a date less than 2 seconds old was stored
    // near the end of the spin and not at the press.
    EXPECT_LT(Time::UtcNow() - DailyWheelManager::GetLastDailyDate(), 2s);
}

TEST_F(DailyWheelTest, TurnsTwoWholeTurnsAndThenToTheChosenSector) {
    LaunchToMenu();
    OpenWheel();
    Tap("SpinButton");
    EXPECT_TRUE(Wheel().IsRotating());
    const float share = 360.0f / static_cast<float>(Shipped().rewards.size());
    // Two whole turns are 720 degrees, and the sector's own angle comes on top: with 5 rewards and
    // index 3 that is 720 + 3 * 72 = 936.
    EXPECT_FLOAT_EQ(Wheel().targetAngleRotation, 720 + share * static_cast<float>(Wheel().currIndex));
    Tap("SpinButton");
    Wait(3.5);
    EXPECT_THAT(prizes, SizeIs(1)) << "A press during the spin does nothing.";
    // The same angle with the opposite sign, so the second press has neither lengthened the spin
    // nor chosen another sector.
    EXPECT_FLOAT_EQ(Wheel().lerpedValue, -Wheel().targetAngleRotation);
}

TEST_F(DailyWheelTest, StopsWithTheAnnouncedPrizeUnderThePointerWhenItsLoopsHoldAFraction) {
    // Taken as they are, 2.5 turns would stop the wheel half a turn from its sector, so the
    // fraction must not reach the resting angle.
    for (const float loops : {2.5f, 0.25f, 1.75f}) {
        Launch();
        Shipped().numberOfLoops = loops;
        ToMenu();
        OpenWheel();
        Tap("SpinButton");
        Wait(3.5);
        ASSERT_THAT(prizes, SizeIs(1)) << loops;

        // The sector whose prize lies nearest the pointer, from where they are drawn.
        const Vec2 hub = Driver::CentreOf(*Wheel().RewardsContainer);
        // The pointer's pin, which its tilt leaves in place.
        const Vec2 up = glm::normalize(Driver::Find("Pointer")->WorldPosition() - hub);
        const auto sectors = Wheel().RewardsContainer->GetAllInChildren<DailyRewardItem>();
        // The cosine of the angle between the pointer and the middle of the prize's picture, both
        // seen from the hub: 1 when they line up, less the further they are apart.
        const auto alignment = [&](const engine::Ref<DailyRewardItem>& sector) {
            return glm::dot(glm::normalize(Driver::CentreOf(sector->priceImage->Owner()) - hub), up);
        };
        const engine::Ref<DailyRewardItem> pointedAt = *std::ranges::max_element(sectors, {}, alignment);
        // A cosine within 0.0001 of 1 allows an error of about 0.8 degrees.
        EXPECT_NEAR(alignment(pointedAt), 1, 1e-4) << loops;
        EXPECT_EQ(pointedAt->text->text, fmt::format("{}x", prizes[0])) << loops;
        // The saved date carries over to the next launch, so more than a day has to pass before
        // the wheel can spin again.
        now += 25h;
        ++seed;
    }
}

TEST_F(DailyWheelTest, KeepsBothCountdownsStillFromSecondToSecond) {
    LaunchToMenu();
    OpenWheel();
    Tap("SpinButton");
    // The spin, and the reveal that hides the countdown for a while.
    Wait(9.5);
    // Over ten seconds only the seconds change, and the rest of the ink stays on the same pixels: here the first
    // three fifths of it.
    const auto holdsStill = [&](std::string_view countdown) {
        // The assertion below fails if no ink was found, which would otherwise let the comparison
        // of pixels pass with nothing compared.
        const Ink first = InkOf(countdown);
        ASSERT_LT(first.left, first.right) << countdown;
        // Ink from column 100 to column 200 is compared up to column 160; the last two fifths hold
        // the changing seconds.
        const int still = first.left + (first.right - first.left) * 3 / 5;
        // Ten steps bring every digit to the last place once, the narrow as well as the wide ones.
        for (int second = 1; second <= 10; ++second) {
            Wait(1);
            const Ink later = InkOf(countdown);
            // A centred text would move its left edge whenever a digit changed its width.
            EXPECT_EQ(later.left, first.left) << countdown << " after " << second << " s";
            for (std::size_t y = 0; y < first.rows.size(); ++y)
                EXPECT_TRUE(std::equal(first.rows[y].begin() + first.left, first.rows[y].begin() + still,
                                       later.rows[y].begin() + first.left))
                    << countdown << " after " << second << " s, in the row " << y;
        }
    };
    holdsStill("NextSpin");
    // The other countdown belongs to the menu, so the wheel has to be closed before it can be
    // photographed.
    Tap("CloseButton");
    Wait(0.5);
    holdsStill("Remaining");
}

// Something that disturbs a spin close to its end; the name also becomes part of the test's name.
struct Interruption {
    std::string name;
    std::function<void(AppTest&, Driver&)> interrupt;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

class WheelInterruptions : public DailyWheelTest, public WithParamInterface<Interruption> {};

TEST_P(WheelInterruptions, ComesToRestExactlyOnTheChosenSector) {
    LaunchToMenu();
    OpenWheel();
    Tap("SpinButton");
    // Near the end, where a long frame would otherwise leave the wheel short of its sector.
    Wait(2.6);
    GetParam().interrupt(*this, Drive());
    // The interruptions leave their long frames in force, so the normal pace is restored before
    // the wheel is given time to settle.
    Drive().SetFrameSeconds(1.0 / 60);
    Wait(1.5);
    ASSERT_FALSE(Wheel().IsRotating());
    EXPECT_NEAR(OffsetFromChosenSector(), 0, 1e-3);
    EXPECT_THAT(prizes, SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(During, WheelInterruptions,
                         Values(Interruption{"Nothing", [](AppTest&, Driver&) {}},
                                Interruption{"ALongFrame",
                                             [](AppTest&, Driver& drive) {
                                                 // The interruption begins 2.6 seconds into the spin,
                                                 // so the first of these frames alone leads to 3.6,
                                                 // beyond the end. The wheel must land on its sector
                                                 // and not stop where its last ordinary frame left
                                                 // it.
                                                 drive.SetFrameSeconds(1);
                                                 drive.Frames(2);
                                             }},
                                Interruption{"ASceneLoad",
                                             [](AppTest&, Driver& drive) {
                                                 // The wheel has to outlive the change of scene, and
                                                 // the 0.7 second frame lets the spin end while the
                                                 // scene is being replaced.
                                                 Scenes::Load("Game");
                                                 drive.SetFrameSeconds(0.7);
                                                 drive.Frames(2);
                                             }}),
                         [](const auto& interruption) { return interruption.param.name; });

TEST_F(DailyWheelTest, RevealsThePrizeThenShowsTheCountdownAgain) {
    LaunchToMenu();
    OpenWheel();
    Tap("SpinButton");
    // Just after the wheel has stopped, when the prize is already filled in.
    Wait(3.1);
    const DailyWheelReward& prize = Shipped().rewards[Wheel().currIndex];
    EXPECT_EQ(Wheel().rewardText->text, fmt::format("x{}", prize.amount));
    EXPECT_EQ(Wheel().rewardImage->sprite, prize.image);
    EXPECT_TRUE(Wheel().ParticleContainer->IsActiveSelf());
    const engine::Ref<Object> panel = Wheel().rewardImage->Owner().Parent();
    Wait(1.5);
    // Now 4.6 seconds after the press: the prize has grown to full size and the countdown has
    // shrunk to nothing. Another 4 seconds later the two have changed places.
    EXPECT_FLOAT_EQ(panel->scale.x, 1);
    EXPECT_EQ(Wheel().disabledText->Owner().scale.x, 0);
    Wait(4);
    EXPECT_EQ(panel->scale.x, 0);
    EXPECT_EQ(Wheel().disabledText->Owner().scale.x, 1);
    EXPECT_TRUE(IsActive("NextSpin"));
}

TEST_F(DailyWheelTest, MakesASectorForEachRewardAndUsesTheSectionPicturesInTurn) {
    Launch();
    DailyWheelSettings& wheelSettings = Shipped();
    // Cuts the shipped lists to 5 rewards and 3 pictures, so that the pictures run out before the
    // sectors do.
    wheelSettings.rewards.resize(5);
    wheelSettings.sectionImages.resize(3);
    ToMenu();
    OpenWheel();
    std::vector<std::string> amounts;
    std::vector<engine::Ref<Sprite>> backgrounds;
    for (const engine::Ref<DailyRewardItem>& sector : Wheel().RewardsContainer->GetAllInChildren<DailyRewardItem>()) {
        amounts.push_back(sector->text->text);
        backgrounds.push_back(sector->background->sprite);
    }
    const std::vector<engine::Ref<Sprite>>& images = wheelSettings.sectionImages;
    EXPECT_THAT(amounts, ElementsAre("50x", "5x", "3x", "2x", "100x"));
    // The picture's index is the sector's index modulo 3, so the sectors 3 and 4 begin again with
    // the pictures 0 and 1.
    EXPECT_THAT(backgrounds, ElementsAre(images[0], images[1], images[2], images[0], images[1]));
}

TEST_F(DailyWheelTest, TiltsItsPointerAsThePegsGoByAndLetsItFallBack) {
    LaunchToMenu();
    OpenWheel();
    const engine::Ref<Object> pointer = Driver::Find("Pointer");
    Tap("SpinButton");
    float mostTilt = 0;
    while (Wheel().IsRotating()) {
        // Goes frame by frame, since a longer step could miss the highest tilt or a moment outside
        // the range of 0 to 60 degrees.
        Frames();
        mostTilt = std::max(mostTilt, pointer->rotation);
        ASSERT_LE(pointer->rotation, 60);
        ASSERT_GE(pointer->rotation, 0);
    }
    EXPECT_GT(mostTilt, 20);
    const float atRest = pointer->rotation;
    Wait(1);
    // The small allowance covers a pointer that had already fallen back when the wheel stopped and
    // has no further to go.
    EXPECT_LT(pointer->rotation, atRest + 1e-3f);
}

TEST_F(DailyWheelTest, CountsAnUnreadableLastSpinAsNone) {
    Launch();
    // Written after Launch has opened the store and before the menu is reached, so the manager
    // meets the unreadable text when it reads its date.
    PlayerPrefs::SetString(DailyWheelManager::PlayerPrefLastDailyDate, "soon");
    ToMenu();
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("PELKO_LastDailyDate is unreadable")));
    ASSERT_TRUE(DailyWheelManager::Instance()->Owner().IsActiveSelf());
    EXPECT_TRUE(DailyWheelManager::Instance()->CanSpinDaily());
    // The replacement date lies 25 hours back, more than the day between two spins, which is why a
    // spin is free. It is held in whole seconds.
    EXPECT_EQ(DailyWheelManager::GetLastDailyDate(), std::chrono::floor<std::chrono::seconds>(now - 25h));
}

// One list to empty in the settings, and a part of the error that the log must then show.
struct MissingData {
    std::string name;
    std::function<void(DailyWheelSettings&)> remove;
    std::string complaint;
};

void PrintTo(const MissingData& missing, std::ostream* out) {
    *out << missing.name;
}

class WheelWithout : public DailyWheelTest, public WithParamInterface<MissingData> {};

TEST_P(WheelWithout, LogsTheFaultAndKeepsRunning) {
    Launch();
    GetParam().remove(Shipped());
    ToMenu();
    OpenWheel();
    // Pressed although the wheel lacks its data: the fault must be logged, and the wheel must
    // still close afterwards.
    Tap("SpinButton");
    Wait(4);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr(GetParam().complaint)));
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(DailyWheelManager::Instance()->isOpened());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WheelWithout,
    Values(MissingData{"Rewards", [](DailyWheelSettings& settings) { settings.rewards.clear(); }, "no rewards"},
           MissingData{"SectionImages", [](DailyWheelSettings& settings) { settings.sectionImages.clear(); },
                       "no section images"}),
    [](const auto& missing) { return missing.param.name; });

TEST_F(DailyWheelTest, OpensWithItsModuleOffButNeverFromTryToShow) {
    settings["LoadDailyManager"] = false;
    LaunchToMenu();
    // The flag holds back only this way of opening. The menu's button below opens the wheel all
    // the same, with its spin ready.
    EXPECT_FALSE(DailyWheelManager::TryToShowDaily());
    OpenWheel();
    EXPECT_TRUE(DailyWheelManager::Instance()->isOpened());
    EXPECT_TRUE(IsActive("SpinButton"));
    EXPECT_FALSE(DailyWheelManager::ShowDaily()) << "It is open already.";
}

} // namespace

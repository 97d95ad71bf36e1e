/*
 * Builds small scenes of bodies and overlap shapes, runs the engine for some frames and compares
 * what the event listeners heard with an expected list. MakeBody gives a body its fields and its
 * place, Heard turns the body's three events into text, and Frames moves the simulation on. In the
 * Contacts fixture a frame lasts one physics step unless a test sets another length. Listeners are
 * attached after a body is made but before the frame whose events they must hear.
 */
#include "engine/physics/body.h"
#include "engine/physics/overlap_shape.h"
#include "engine/probe.h"

// Contacts and triggers, as the bodies hear them after each step.

namespace {

/// Everything that a body heard, with the other object's name.
struct Heard {
    std::vector<std::string> events;
    // Filled by contacts alone, so an index here matches the one in events only while no trigger
    // event has been heard.
    std::vector<Vec2> velocities;

    // The callbacks keep the address of this Heard, so it must stay in place for as long as the
    // body may call them.
    void Listen(Body& body) {
        body.contactBegan.Add([this](const Contact& contact) {
            events.push_back("contact " + contact.other->name);
            velocities.push_back(contact.relativeVelocity);
        });
        body.triggerEntered.Add([this](Object& other) { events.push_back("entered " + other.name); });
        body.triggerLeft.Add([this](Object& other) { events.push_back("left " + other.name); });
    }
};

/// A body's fields are read as it enters the simulation, so they are set while its object is being built.
Body& MakeBody(std::string name, Vec2 position, Body::Type type = Body::Type::Dynamic, bool isTrigger = false,
               Shape shape = Circle{0.5f}) {
    const auto build = [&](Object& object) {
        object.SetWorldPosition(position);
        auto& body = object.Add<Body>();
        body.type = type;
        body.isTrigger = isTrigger;
        body.shapes = {shape};
    };
    return *Template::Build(std::move(name), nullptr, build).Get<Body>();
}

} // namespace

class Contacts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Drive().SetFrameSeconds(Physics::stepSeconds);
    }
};

// The two circles start with a gap of 1 between them and close at 6 a second, so they meet after
// about 0.17 seconds, well within the 30 steps.
TEST_F(Contacts, ReachBothObjectsWithTheVelocityFromBeforeTheSolve) {
    Body& left = MakeBody("Left", {-1, 0});
    Body& right = MakeBody("Right", {1, 0});
    Heard heardLeft, heardRight;
    heardLeft.Listen(left);
    heardRight.Listen(right);
    left.SetVelocity({3, 0});
    right.SetVelocity({-3, 0});
    Frames(30);

    EXPECT_THAT(heardLeft.events, ElementsAre("contact Right"));
    EXPECT_THAT(heardRight.events, ElementsAre("contact Left"));
    ASSERT_EQ(heardLeft.velocities.size(), 1u);
    // The velocity is the other body's minus the listener's own: -3 - 3 = -6 for the left, 3 -
    // (-3) = 6 for the right. Gravity pulls both alike, so y stays near 0.
    EXPECT_NEAR(heardLeft.velocities[0].x, -6, 1e-3);
    EXPECT_NEAR(heardRight.velocities[0].x, 6, 1e-3);
    EXPECT_NEAR(heardLeft.velocities[0].y, 0, 1e-3);
    EXPECT_LT(std::abs(left.Velocity().x - right.Velocity().x), 6) << "The solver acted on the contact.";
}

TEST_F(Contacts, ATriggerHearsWhatEntersAndLeavesAndStopsNothing) {
    Body& zone = MakeBody("Zone", {0, 0}, Body::Type::Static, true, Rect::Around(Vec2(0), Vec2(4, 1)));
    Body& ball = MakeBody("Ball", {0, 2});
    Heard heardZone, heardBall;
    heardZone.Listen(zone);
    heardBall.Listen(ball);
    Frames(100);

    EXPECT_THAT(heardZone.events, ElementsAre("entered Ball", "left Ball"));
    EXPECT_THAT(heardBall.events, ElementsAre("entered Zone", "left Zone"));
    EXPECT_LT(ball.Owner().WorldPosition().y, -2) << "It fell through.";
}

TEST_F(Contacts, TwoTriggersHearEachOtherOnceAndAShapeAtATime) {
    // A zone of two overlapping boxes, and a falling trigger that crosses both.
    Body& zone = MakeBody("Zone", {0, 0}, Body::Type::Static, true, Rect::Around(Vec2(0), Vec2(4, 1)));
    // Shapes are read as the body enters the simulation, so the zone is taken out while the second
    // box is added and then put back.
    zone.SetSimulated(false);
    // This box lies a quarter lower than the first, so the ball enters the upper, then the lower,
    // and leaves them in the same order.
    zone.shapes.push_back(Rect::Around(Vec2(0, -0.25f), Vec2(4, 1)));
    zone.SetSimulated(true);
    Body& ball = MakeBody("Ball", {0, 2}, Body::Type::Dynamic, true);
    Heard heardZone, heardBall;
    heardZone.Listen(zone);
    heardBall.Listen(ball);
    Frames(100);

    // Events count pairs of shapes, not pairs of bodies: two boxes against one circle give two
    // enters and two leaves on each side.
    EXPECT_THAT(heardZone.events, ElementsAre("entered Ball", "entered Ball", "left Ball", "left Ball"));
    EXPECT_THAT(heardBall.events, ElementsAre("entered Zone", "entered Zone", "left Zone", "left Zone"));
}

TEST_F(Contacts, ABodyCreatedInsideATriggerGetsItsEnterEvent) {
    Body& zone = MakeBody("Zone", {0, 0}, Body::Type::Static, true, Circle{3});
    Heard heardZone;
    heardZone.Listen(zone);
    Frames();
    Body& ball = MakeBody("Ball", {0, 0});
    Heard heardBall;
    // Attached after creation and still in time, since the enter event comes with the next step
    // and not from MakeBody.
    heardBall.Listen(ball);
    Frames();
    EXPECT_THAT(heardZone.events, ElementsAre("entered Ball"));
    EXPECT_THAT(heardBall.events, ElementsAre("entered Zone"));
}

TEST_F(Contacts, ADestroyedOrHiddenBodyAndASceneTeardownSendNoExitEvents) {
    Body& zone = MakeBody("Zone", {0, 0}, Body::Type::Static, true, Circle{3});
    // Holds the dynamic bodies up, so that none leaves the zone by falling. It overlaps the zone
    // too, yet is not among the expected names: two static bodies report nothing to each other.
    MakeBody("Floor", {0, -1}, Body::Type::Static, false, Rect::Around(Vec2(0), Vec2(6, 1)));
    Heard heardZone;
    heardZone.Listen(zone);
    Body& destroyed = MakeBody("Destroyed", {1, 0});
    Body& hidden = MakeBody("Hidden", {-1, 0});
    MakeBody("Stays", {0, 0});
    Frames(20);
    EXPECT_THAT(heardZone.events, UnorderedElementsAre("entered Destroyed", "entered Hidden", "entered Stays"));
    heardZone.events.clear();

    destroyed.Owner().Destroy();
    hidden.Owner().SetActive(false);
    Frames(2);
    Scenes::Register("Other", [](Object&) {});
    Scenes::Load("Other");
    Frames(2);
    EXPECT_THAT(heardZone.events, IsEmpty());
}

TEST_F(Contacts, StopWithTimeEvenWithinAFrame) {
    Body& zone = MakeBody("Zone", {0, -1}, Body::Type::Static, true);
    Body& ball = MakeBody("Ball", {0, 0.2f});
    Vec2 stoppedAt{0};
    zone.triggerEntered.Add([&](Object& other) {
        stoppedAt = other.WorldPosition();
        Time::SetScale(0);
    });
    // Five steps a frame, of which the trigger stops the rest.
    Drive().SetFrameSeconds(0.1);
    Frames(5);
    // Shows that the trigger fired; otherwise stoppedAt would still be its initial zero.
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_EQ(ball.Owner().WorldPosition(), stoppedAt);
    Frames(5);
    EXPECT_EQ(ball.Owner().WorldPosition(), stoppedAt);
}

TEST_F(Contacts, BodiesAreDrawnBetweenTheirLastTwoSteps) {
    Body& ball = MakeBody("Ball", {0, 0});
    // Three frames make 4.5 steps, and the half step left over puts the drawn ball between its
    // last two steps. Two frames would make exactly 3 steps, with nothing left over.
    Drive().SetFrameSeconds(Physics::stepSeconds * 1.5);
    Frames(3);
    const Object& object = ball.Owner();
    Drive().Screenshot();
    EXPECT_GT(object.DrawnPose().position.y, object.WorldPosition().y) << "A falling ball is drawn behind its step.";
}

using Overlaps = EngineTest;

TEST_F(Overlaps, ReportTheShapesThatTheyTouchAndStopTouching) {
    const auto make = [](std::string name, Vec2 position) -> OverlapShape& {
        Object& object = Object::Create(std::move(name));
        object.SetWorldPosition(position);
        auto& shape = object.Add<OverlapShape>();
        shape.radius = 0.5f;
        return shape;
    };
    OverlapShape& pointer = make("Pointer", {0, 0});
    make("Peg", {0.8f, 0});
    make("Far", {5, 0});
    std::vector<std::string> heard;
    pointer.entered.Add([&](OverlapShape& other) { heard.push_back("entered " + other.Owner().name); });
    pointer.left.Add([&](OverlapShape& other) { heard.push_back("left " + other.Owner().name); });
    Frames();
    EXPECT_THAT(heard, ElementsAre("entered Peg"));

    // Circles of radius 0.5 touch at distances below 1. The pointer was 0.8 from Peg; here it is
    // 3.4 from Peg and 0.8 from Far, and the leave is reported before the enter.
    pointer.Owner().SetWorldPosition({4.2f, 0});
    Frames();
    EXPECT_THAT(heard, ElementsAre("entered Peg", "left Peg", "entered Far"));
}

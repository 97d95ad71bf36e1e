#pragma once

#include "engine/physics/body.h"
#include "game/audio_manager.h"
#include "game/ball.h"
#include "game/ball_spawner.h"
#include "game/game_manager.h"
#include "support/app_test.h"

/// A round of the real game on the simulated clock, with balls put where a test wants them.
class GameTest : public AppTest {
protected:
    static GameManager& Round() { return *GameManager::Instance(); }
    static BallSpawner& Spawner() { return *Scenes::FindFirst<BallSpawner>(); }

    /// A dropped ball, made at once; it meets the others in the next physics step.
    static Ball& Put(int number, Vec2 at) {
        Object& made = Template::Load(std::to_string(number))->Instantiate(nullptr, [&](Object& ball) {
            ball.SetWorldPose(at, 0);
        });
        Ball& ball = *made.Get<Ball>();
        ball.StartFall();
        return ball;
    }

    static constexpr float floorY = -5;
    /// The inside of the container's side walls, either way from the middle.
    static constexpr float innerWall = 3.25f;

    static float RadiusOf(const Ball& ball) { return std::get<Circle>(ball.Owner().Get<Body>()->shapes.at(0)).radius; }

    /// Resting on the floor, at this x.
    static Ball& PutOnFloor(int number, float x) {
        Ball& ball = Put(number, {x, 0});
        ball.Owner().SetWorldPosition({x, floorY + RadiusOf(ball)});
        return ball;
    }

    /// The dropped balls that are still in play.
    static std::vector<engine::Ref<Ball>> BallsInPlay() {
        std::vector<engine::Ref<Ball>> balls;
        for (const engine::Ref<Ball>& ball : Scenes::FindAll<Ball>())
            if (!ball->willDestroy && ball->Owner().Get<Body>()->IsSimulated())
                balls.push_back(ball);
        return balls;
    }

    static std::vector<int> NumbersInPlay() {
        std::vector<int> numbers;
        for (const engine::Ref<Ball>& ball : BallsInPlay())
            numbers.push_back(std::stoi(ball->thisBallNo));
        std::ranges::sort(numbers);
        return numbers;
    }

    /// Where a press lands to aim: below the spawner, at that world x.
    static Vec2 AimPoint(float worldX) {
        const Camera& camera = *Camera::Main();
        const Vec2 spawner = camera.WorldToScreen({worldX, Spawner().Owner().WorldPosition().y});
        return {spawner.x, spawner.y - Screen::Extent().y * 0.1f};
    }

    /// Loads the game scene afresh, and lets its round start.
    void RestartRound() {
        Scenes::Load("Game");
        Frames(2);
    }

    void UntilBallHeld() {
        Drive().Until([] { return Spawner().ballOnSpawner; }, "a held ball");
    }
};

#include "game/ball_spawner.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/system/random.h"
#include "engine/ui/user_interface.h"
#include "game/audio_manager.h"
#include "game/ball.h"
#include "game/stay_inside.h"

namespace Pelko {

void BallSpawner::OnStart() {
    audiomanager = Scenes::FindFirst<AudioManager>();
}

void BallSpawner::OnUpdate() {
    if (ballSpawn)
        return;
    if (!ballOnSpawner)
        Hold();
    if (IsDropWanted())
        Drop();
}

void BallSpawner::Hold() {
    const int chosen = NextBall >= 0 ? NextBall : Random::Range(0, static_cast<int>(Ball.size()));
    const Pose here = Owner().WorldPose();
    currentBall = Ball.at(static_cast<std::size_t>(chosen))->Instantiate(nullptr, [&](Object& ball) {
        ball.SetWorldPose(here.position, here.rotation);
        ball.Get<Body>()->SetSimulated(false);
    });
    currentBall->SetParent(Owner());

    NextBall = Random::Range(0, static_cast<int>(Ball.size()));
    const auto next = static_cast<std::size_t>(NextBall);
    Ballimagenext->sprite = Ballimages.at(next);
    Ballrectnext->Owner().scale = Vec2(Ballsizes.at(next));

    ballOnSpawner = true;
    Line->SetActive(true);
}

bool BallSpawner::IsDropWanted() const {
    // A press that began on a button, a dialog or a panel was meant for that, not for the ball.
    if (!ballOnSpawner || !Input::PointerReleased() || Input::PointerPressed() || UserInterface::PressBeganOnUi())
        return false;
    const Vec2 spawnerOnScreen = Camera::Main()->WorldToScreen(Owner().WorldPosition());
    return Input::PointerPosition().y <= spawnerOnScreen.y;
}

float BallSpawner::ClampedToLimits(float x, const Object& ball) const {
    // The limits that keep the spawner inside the container keep the ball inside too.
    const StayInside* bounds = Owner().Peek<StayInside>();
    if (const std::optional<float> limit = StayInside::LimitFor(ball.name))
        return std::clamp(x, -*limit, *limit);
    return bounds ? std::clamp(x, bounds->positionx2, bounds->positionx1) : x;
}

void BallSpawner::Drop() {
    Object& ball = *currentBall;
    const float pointerX = Camera::Main()->ScreenToWorld(Input::PointerPosition()).x;
    ball.SetWorldPosition({ClampedToLimits(pointerX, ball), ball.WorldPosition().y});

    Line->SetActive(false);
    ballSpawn = true;
    ball.Get<Pelko::Ball>()->StartFall();
    ballOnSpawner = false;
    ball.SetParent(nullptr);
    After(timeToSpawn, Bind(this, &BallSpawner::SpawnBall));
    audiomanager->Player->PlayOneShot(audiomanager->ShotBall);
}

} // namespace Pelko

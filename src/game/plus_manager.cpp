/*
 * Collects merges as they are reported and carries them out together in one pass a frame. BallBool
 * turns a ball's tag into a power of two and stores it with the current merge point, so the point
 * must be set before the call. Plus sorts the stored merges and hands each to Carry, which scores
 * it and either wins the round or makes the next ball with smoke and sound.
 */
#include "game/plus_manager.h"

#include "game/audio_manager.h"
#include "game/ball.h"
#include "game/game_manager.h"

#include <algorithm>

namespace Pelko {
namespace {

constexpr int winningK = 11;
constexpr int firstComboK = 7;

/// The smoke's size by the merged number's power of two, 1 to 10.
constexpr std::array<float, 10> smokeScales = {0.5f, 0.7f, 1.0f, 1.1f, 1.3f, 1.5f, 1.8f, 2.0f, 2.3f, 2.8f};

} // namespace

void PlusManager::OnStart() {
    audiomanager = Scenes::FindFirst<AudioManager>();
    for (Ref<Object>& smoke : smokePool)
        smoke = smokePrefab->Instantiate(nullptr, [](Object& object) { object.SetActive(false); });
}

void PlusManager::BallBool(std::string_view ballId) {
    const auto number = std::ranges::find(numbers, ballId);
    if (number == numbers.end())
        return;
    // The power is the index plus one: "8" is at index 2, so k is 3, and 2 to the power 3 is 8.
    const auto index = static_cast<std::size_t>(number - numbers.begin());
    plusBallSpawn[index] = true;
    _pending.push_back({static_cast<int>(index) + 1, plusTransformPosition, plusTransformRotation});
}

// The list is taken away before it is walked, so a merge reported during the pass waits for the
// next one and cannot disturb the loop.
void PlusManager::Plus() {
    if (_pending.empty())
        return;
    // Smaller numbers first, and merges of one number in the order in which they happened.
    std::vector<Merge> merges = std::exchange(_pending, {});
    std::ranges::stable_sort(merges, std::less(), &Merge::k);
    bool isCombo = false;
    for (const Merge& merge : merges) {
        Carry(merge);
        isCombo |= merge.k >= firstComboK;
    }
    plusBallSpawn.fill(false);
    if (isCombo && progressAnimator && progressAnimator->CurrentState() != comboState)
        progressAnimator->Play(comboState);
}

void PlusManager::Carry(const Merge& merge) {
    gameManagerS->score += merge.k;
    // Must return before the lookup below: k 11 would ask for index 10 of plusBalls, which ends at
    // 9.
    if (merge.k == winningK) {
        audiomanager->Player->PlayOneShot(audiomanager->MergeBall2048);
        gameManagerS->Win();
        return;
    }
    CreateSMoke(merge.position, merge.rotation, merge.k);
    // Two 8s have k 3 and take index 2, the ball 16.
    const Template& next = *plusBalls.at(static_cast<std::size_t>(merge.k) - 1);
    Object& born = next.Instantiate(nullptr, [&](Object& ball) {
        ball.SetWorldPose(merge.position, merge.rotation);
        ball.Get<Body>()->SetSimulated(true);
    });
    born.Get<Ball>()->BornInMerge();
    PlaySoundMergeBall();
}

void PlusManager::CreateSMoke(Vec2 position, float rotation, int ballType) {
    Object& smoke = *smokePool[smokePoolIndex];
    // The pool is a ring, so the eleventh smoke reuses the first object.
    smokePoolIndex = (smokePoolIndex + 1) % smokePoolSize;
    if (ballType >= 1 && ballType <= static_cast<int>(smokeScales.size()))
        smoke.scale = Vec2(smokeScales[static_cast<std::size_t>(ballType) - 1]);
    // Switching off and on enables the smoke afresh, even if its last use still shows.
    smoke.SetActive(false);
    smoke.SetWorldPose(position, rotation);
    smoke.SetActive(true);
    Log::Info("ballType {}", ballType);
}

void PlusManager::PlaySoundMergeBall() {
    audiomanager->Player->PlayOneShot(audiomanager->MergeBall);
}

} // namespace Pelko

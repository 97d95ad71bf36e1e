/*
 * Builds a wheel with one sector for each reward, spins it to a random one and shows the prize.
 * OnCreate loads the settings from which OnStart then makes the sectors. Spin draws the reward and
 * starts RotateWheel, which turns the container frame by frame, has the manager store the time and
 * announce the prize, and ends in Reveal. While rotating is set, a second spin and the
 * availability check are held off.
 */
#include "engagement/daily_wheel.h"

#include "engagement/daily_wheel_manager.h"
#include "engagement/daily_wheel_parts.h"
#include "engine/system/random.h"

#include <algorithm>
#include <cmath>

namespace Pelko {
namespace {

constexpr float revealSeconds = 1;
constexpr float holdSeconds = 3;

void ScaleTo(const Ref<Object>& object, float scale) {
    if (object)
        object->scale = Vec2(scale);
}

} // namespace

void DailyWheel::OnCreate() {
    if (!ClaimInstance())
        return;
    settings = Resources::Load<DailyWheelSettings>(DailyWheelSettings::resourceName);
}

void DailyWheel::OnStart() {
    CheckEnabled();
    BuildSectors();
}

void DailyWheel::BuildSectors() {
    if (!settings || settings->rewards.empty())
        return Log::Error("Pelko: The daily wheel has no rewards to put on its sectors.");
    const std::vector<Ref<Sprite>>& backgrounds = settings->sectionImages;
    if (backgrounds.empty())
        Log::Error("Pelko: The daily wheel has no section images; its sectors go bare.");
    const auto count = static_cast<int>(settings->rewards.size());
    // Eight rewards give sectors of 45 degrees at 0, 45, 90 and so on. An empty list has returned
    // above, so the count is not zero.
    const float share = 360.0f / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        Object& sector = rewardPrefab->Instantiate(RewardsContainer);
        sector.scale = Vec2(1);
        // Pictures repeat when there are fewer than rewards: with three, sector 3 takes picture 0
        // again.
        const Ref<Sprite> background = backgrounds.empty() ? nullptr : backgrounds[index % backgrounds.size()];
        sector.Get<DailyRewardItem>()->Init(settings->rewards[index], share * static_cast<float>(index), share,
                                            background, 1.0f / static_cast<float>(count), index);
    }
}

void DailyWheel::CheckEnabled() {
    if (rotating)
        return;
    const Ref<DailyWheelManager>& manager = DailyWheelManager::Instance();
    if (!manager)
        return;
    const bool can = manager->CanSpinDaily();
    if (!can)
        disabledText->text = "Next spin in " + manager->GetTimeToNextSpin();
    spinButton->Owner().SetActive(can);
    disabledText->Owner().SetActive(!can);
    if (spinBackground)
        spinBackground->rotation += Time::Delta() * highlightDegreesPerSecond;
}

void DailyWheel::Spin() {
    if (rotating)
        return;
    if (!settings || settings->rewards.empty())
        return Log::Error("Pelko: The daily wheel has no rewards to spin for.");
    const auto count = static_cast<int>(settings->rewards.size());
    const int index = Random::Range(0, count);
    chosenReward = settings->rewards[index];
    // Whole turns only, so that the wheel always comes to rest on a sector.
    const float turns = std::round(settings->numberOfLoops);
    // The target grows from spin to spin, and the wheel turns to its negative, which brings the
    // chosen sector to angle 0. With 8 sectors and 5 loops, a first spin to index 3 gives 1800 +
    // 135 = 1935; a next one to index 1 gives 1800 + 1935 - 90 = 3645, and -3645 is ten whole
    // turns and -45.
    targetAngleRotation =
        turns * 360 + targetAngleRotation + 360.0f / static_cast<float>(count) * static_cast<float>(index - currIndex);
    Log::Info("START {}", index);
    StartRoutine(RotateWheel(lerpedValue, -targetAngleRotation));
    currIndex = index;
}

void DailyWheel::ClosePopup() {
    if (DailyWheelManager::Instance())
        DailyWheelManager::Instance()->HidePopup();
}

// Linear without a curve. The clamp cuts an overshooting curve, so 1.1 counts as 1 and the wheel
// does not pass its target.
float DailyWheel::Ease(float t) const {
    return std::clamp(animationCurve ? animationCurve(t) : t, 0.0f, 1.0f);
}

void DailyWheel::TurnTo(float angle) {
    RewardsContainer->SetWorldRotation(angle);
    if (center)
        center->SetWorldRotation(-angle);
}

Task<> DailyWheel::RotateWheel(float start, float end) {
    rotating = true;
    if (ParticleContainer)
        ParticleContainer->SetActive(false);
    const float duration = settings->duration;
    float elapsed = 0;
    float previous = start;
    while (elapsed < duration) {
        lerpedValue = start + (end - start) * Ease(elapsed / duration);
        elapsed += Time::Delta();
        TurnTo(lerpedValue);
        // Positive while the angle falls towards the end; DailySpinMarker reads it to pace the
        // pointer.
        spinSpeed = previous - lerpedValue;
        previous = lerpedValue;
        co_await NextFrame();
    }
    // However long the last frame was, a scene load's for one, the wheel rests exactly on the chosen sector.
    lerpedValue = end;
    TurnTo(end);
    rotating = false;
    Log::Info("END! {}", end);

    if (const Ref<DailyWheelManager>& manager = DailyWheelManager::Instance()) {
        // Stored before CheckEnabled, which would otherwise still find a spin there, and after
        // rotating is cleared, since CheckEnabled returns at once while that is set.
        manager->SetLastDailyDate();
        CheckEnabled();
        manager->ShoutPrice(*chosenReward);
    }
    if (ParticleContainer)
        ParticleContainer->SetActive(true);
    co_await Reveal();
}

Task<> DailyWheel::Reveal() {
    const Ref<Object> panel = rewardImage->Owner().Parent();
    rewardImage->sprite = chosenReward->image;
    rewardText->text = fmt::format("x{}", chosenReward->amount);
    // Hidden by scale, because CheckEnabled sets this text's active flag on each update and would
    // show it again.
    ScaleTo(disabledText->Owner(), 0);
    ScaleTo(panel, 0);

    for (float elapsed = 0; elapsed < revealSeconds; elapsed += Time::Delta()) {
        // Elapsed seconds serve undivided as progress from 0 to 1, which holds while revealSeconds
        // is 1.
        ScaleTo(panel, Ease(elapsed));
        co_await NextFrame();
    }
    co_await GameSeconds(holdSeconds);
    for (float elapsed = 0; elapsed < revealSeconds; elapsed += Time::Delta()) {
        ScaleTo(panel, 1 - Ease(elapsed));
        co_await NextFrame();
    }
    ScaleTo(panel, 0);
    ScaleTo(disabledText->Owner(), 1);
}

} // namespace Pelko

/*
 * Fills in the wheel's sectors, swings its pointer and runs the button that opens the dialog. The
 * wheel calls Init for each sector it builds, while pointer and button ask the singletons on each
 * update. The pointer takes its target from overlap events and its pace from the wheel's
 * spinSpeed.
 */
#include "engagement/daily_wheel_parts.h"

#include "engagement/daily_wheel.h"
#include "engagement/daily_wheel_manager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Pelko {
namespace {

bool WheelIsTurning() {
    return DailyWheel::Instance() && DailyWheel::Instance()->rotating;
}

} // namespace

void DailyRewardItem::Init(const DailyWheelReward& dailyRewardItem, float rotationAngle, float percent,
                           const Ref<Sprite>& backgroundImage, float imageFill, int /*index*/) {
    Owner().SetWorldRotation(rotationAngle);
    // Half the span, which is 22.5 degrees for one of eight sectors.
    mask->Owner().rotation = percent * 0.5f;
    // Set after the two rotations above and in world terms, so that the picture stays unturned
    // whatever the sector's angle.
    background->Owner().SetWorldRotation(0);
    background->sprite = backgroundImage;
    mask->fillAmount = imageFill;
    priceImage->sprite = dailyRewardItem.image;
    text->text = fmt::format("{}x", dailyRewardItem.amount);
    if (DailyWheel::Instance() && DailyWheel::Instance()->settings)
        text->color = DailyWheel::Instance()->settings->rewardTextColor;
}

void DailySpinMarker::OnCreate() {
    if (const Ref<OverlapShape> shape = Owner().Get<OverlapShape>()) {
        shape->entered.Add(Bind(this, &DailySpinMarker::Knocked));
        shape->left.Add(Bind(this, &DailySpinMarker::Freed));
    }
}

void DailySpinMarker::Knocked(OverlapShape&) {
    if (WheelIsTurning())
        targetAngle = knockedAngle;
}

void DailySpinMarker::Freed(OverlapShape&) {
    if (WheelIsTurning())
        targetAngle = 0;
}

void DailySpinMarker::OnUpdate() {
    // With the wheel at rest, the pointer covers a hundredth of the remaining way back in each
    // frame.
    float pull = 0.01f;
    if (WheelIsTurning()) {
        // The share of the remaining angle covered in this frame: 0.5 when the wheel turns 10
        // degrees a frame, and held at 1 by the clamp from 20 on.
        pull = DailyWheel::Instance()->spinSpeed / 20;
    } else {
        targetAngle = 0;
    }
    // Brings the angle into the range from 0 up to 360, so -10 becomes 350.
    const float angle = std::fmod(std::fmod(Owner().rotation, 360.0f) + 360.0f, 360.0f);
    Owner().rotation = angle + std::clamp(pull, 0.0f, 1.0f) * (targetAngle - angle);
}

void DailyButton::LaunchDaily() {
    DailyWheelManager::ShowDaily();
}

void DailyButton::OnUpdate() {
    const Ref<DailyWheelManager>& manager = DailyWheelManager::Instance();
    if (!manager)
        return;
    const bool can = manager->CanSpinDaily();
    if (can)
        spinBackground->rotation += Time::Delta() * DailyWheel::highlightDegreesPerSecond;
    else
        remainingText->text = manager->GetTimeToNextSpin();
    remainingText->Owner().SetActive(!can);
    spinBackground->SetActive(can);
}

} // namespace Pelko

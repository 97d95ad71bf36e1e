/*
 * Queues messages and shows them one after another. `ShowMessage` adds to the queue, and
 * `ShowOldest` takes the next message only while none is showing. `Hide` and `CompleteHiding`
 * follow as delayed steps, and the last of them calls `ShowOldest` again, so the queue empties
 * itself.
 */
#include "ui/pelko_toast.h"

#include "engine/system/screen.h"

namespace Pelko {
namespace {

constexpr int topmostOrder = 32767;
constexpr float scaleFactor = 1.1f;
constexpr float widestShareOfScreen = 0.8f;
constexpr float hideSeconds = 1;

} // namespace

void PelkoToast::Timer::Schedule(Component& runner, float delay, Task task) {
    behaviour = runner;
    runner.StartRoutine(runner.After(delay, std::move(task)));
}

void PelkoToast::OnCreate() {
    TakeOverInstance();
    SetChildrenActive(false);
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = topmostOrder;
    canvas->scaler = {.mode = CanvasScaler::Mode::ConstantPixelSize, .scaleFactor = scaleFactor};
    // The canvas scales its units up, so pixels are divided by the factor first: a screen 1100
    // pixels wide is 1000 units, which gives a limit of 800.
    _maxWidth = Screen::Extent().x / scaleFactor * widestShareOfScreen;
}

void PelkoToast::ShowMessage(std::string msg, float time) {
    _queue.push({std::move(msg), time});
    ShowOldest();
}

void PelkoToast::ShowOldest() {
    if (_isShowing || _queue.empty())
        return;
    const AToast toast = std::move(_queue.front());
    _queue.pop();

    // Undoes the fixed width that `CapWidth` may have set for the previous toast.
    messageContentSize->horizontal = SizeFitter::Fit::PreferredSize;
    textContainer->text = toast.msg;
    Timer::Schedule(*this, 0, Bind(this, &PelkoToast::CapWidth));
    SetChildrenActive(true);
    animator->SetBool("show", true);
    After(toast.time, Bind(this, &PelkoToast::Hide));
    _isShowing = true;
}

void PelkoToast::CapWidth() {
    // A toast sent between two frames has not been laid out yet.
    messageContentSize->Apply();
    if (messageTransform->Extent().x <= _maxWidth)
        return;
    messageContentSize->horizontal = SizeFitter::Fit::Unconstrained;
    messageTransform->SetExtent({_maxWidth, messageTransform->Extent().y});
}

void PelkoToast::Hide() {
    animator->SetBool("show", false);
    // The children stay active for this time, since switching them off now would cut the hide
    // animation short.
    After(hideSeconds, Bind(this, &PelkoToast::CompleteHiding));
}

void PelkoToast::CompleteHiding() {
    SetChildrenActive(false);
    // Must be cleared first, because `ShowOldest` returns at once while it is set.
    _isShowing = false;
    ShowOldest();
}

void PelkoToast::SetChildrenActive(bool active) {
    for (const Ref<Object>& child : Owner().Children())
        child->SetActive(active);
}

} // namespace Pelko

#include "game/balls_to_rt.h"

#include "engine/system/screen.h"
#include "engine/ui/elements.h"
#include "performance/performance_monitor_manager.h"

namespace Pelko {

void BallsToRT::OnUpdate() {
    // Once the round has ended the overlay is hidden, and the balls are drawn straight on the screen, whatever
    // the screen's size does.
    if (overlayCanvas && !overlayCanvas->Owner().IsActiveSelf())
        return;
    if (!rt || rt->Pixels() != Screen::Pixels())
        Setup();
}

void BallsToRT::Setup() {
    if (!ballsCamera) {
        Log::Error("[BallsToRT] Asigna ballsCamera (Render Type = Base) en el inspector.");
        return;
    }
    width = std::max(Screen::Width(), 1);
    height = std::max(Screen::Height(), 1);
    if (!rt || rt->Pixels() != Size(width, height) || rt->Describe().format != graphicsFormat)
        RebuildTexture();

    ballsCamera->targetTexture = rt;
    ballsCamera->clearColor = Color::Clear();
    if (!overlayCanvas)
        FindOrMakeOverlay();
    if (!targetRawImage)
        FindOrMakeRawImage();

    targetRawImage->texture = rt;
    targetRawImage->catchesPointer = false;
    targetRawImage->color = Color::White();
    Log::Info(
        "[BallsToRT] Setup finished. Check: RT format supports alpha and PP is OFF on ballsCamera (for testing).");
}

void BallsToRT::RebuildTexture() {
    Cleanup();
    _texture = std::make_unique<RenderTexture>(
        RenderTexture::Descriptor{.size = {width, height}, .format = graphicsFormat, .depthBits = depth});
    _texture->name = renderTextureName;
    rt = _texture.get();
    Log::Info("[BallsToRT] Created RT '{}' {}x{} format={}", rt->name, width, height, ToString(graphicsFormat));
}

void BallsToRT::FindOrMakeOverlay() {
    if (const Ref<Object> found = Scenes::Find(overlayName)) {
        overlayCanvas = found->Get<Canvas>();
        if (!overlayCanvas)
            overlayCanvas = found->Add<Canvas>();
        return;
    }
    Object& made = Object::Create(std::string(overlayName));
    overlayCanvas = MakeCanvas(made, overlaySortingOrder);
}

void BallsToRT::FindOrMakeRawImage() {
    Object& canvas = overlayCanvas->Owner();
    Ref<Object> image = canvas.FindChild(rawImageName);
    if (!image) {
        image = canvas.AddChild(std::string(rawImageName));
        image->SetParent(canvas, false);
    }
    image->GetOrAdd<RectTransform>().Stretch();
    targetRawImage = image->Get<RawImage>();
    if (!targetRawImage)
        targetRawImage = image->Add<RawImage>();
}

void BallsToRT::Cleanup() {
    if (ballsCamera)
        ballsCamera->targetTexture = nullptr;
    rt = nullptr;
    _texture.reset();
}

Task<> BallsToRT::CheckFrameRate() {
    float sum = 0, elapsed = 0;
    int count = 0;
    while (elapsed < checkSeconds) {
        const Ref<PerformanceMonitorManager>& monitor = PerformanceMonitorManager::Instance();
        sum += monitor->FPS();
        ++count;
        elapsed += Time::Delta();
        const NextFrame frame;
        co_await frame;
    }
    const float average = sum / static_cast<float>(count);
    if (average < lowestAverageFps) {
        Log::Info("Low performance Device. averageFPS : {}", average);
        DisableEffects();
    }
}

void BallsToRT::DisableEffects() {
    const std::optional<int> front = Layers::Find(ballsLayer);
    if (front && MainCamera)
        MainCamera->cullingMask |= MaskOf(*front);
    Cleanup();
    if (ballsCamera) {
        Object& camera = ballsCamera->Owner();
        camera.SetActive(false);
        camera.Destroy();
        ballsCamera = nullptr;
    }
    if (overlayCanvas) {
        overlayCanvas->Owner().Destroy();
        overlayCanvas = nullptr;
    }
    Destroy();
}

} // namespace Pelko

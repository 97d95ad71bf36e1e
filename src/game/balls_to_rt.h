#pragma once

#include "core/pelko.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>

namespace Pelko {

/// Draws the balls through a camera of their own into a screen-sized transparent texture, shown by an overlay
/// above the game. A device that averages under 45 frames a second in the first 2 s falls back for good to
/// drawing them with the main camera.
class BallsToRT final : public Component {
public:
    static constexpr std::string_view overlayName = "Canvas_BallsOverlay", rawImageName = "BallsRawImage";
    static constexpr std::string_view ballsLayer = "FRONT";
    static constexpr int overlaySortingOrder = 1000;
    static constexpr float checkSeconds = 2, lowestAverageFps = 45;
    static constexpr int defaultDepth = 8;
    static constexpr TextureFormat defaultFormat = TextureFormat::B5G5R5A1;

    Ref<Camera> MainCamera;
    Ref<Camera> ballsCamera;
    Ref<Canvas> overlayCanvas;
    Ref<RawImage> targetRawImage;
    int width = 1920, height = 1080;
    int depth = defaultDepth;
    TextureFormat graphicsFormat = defaultFormat;
    std::string renderTextureName = "Balls_RT";
    Ref<RenderTexture> rt;

private:
    void OnEnable() override { Setup(); }
    void OnStart() override { StartRoutine(CheckFrameRate()); }
    void OnUpdate() override;
    void OnDisable() override { Cleanup(); }

    void Setup();
    void RebuildTexture();
    void FindOrMakeOverlay();
    void FindOrMakeRawImage();
    void Cleanup();
    Task<> CheckFrameRate();
    void DisableEffects();

    std::unique_ptr<RenderTexture> _texture;
};

} // namespace Pelko

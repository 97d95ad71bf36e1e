#pragma once

#include "core/singleton.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <cstddef>
#include <string>

namespace Pelko {

class AudioManager;
class CanvasUiManager;

/// Runs one round, from the scene's start to its win or loss: the stored level and best, the sound switch, music
/// and background, the score, and the lose timer over the balls outside the safe zone.
class GameManager final : public Component, public Singleton<GameManager> {
public:
    static constexpr int maxScore = 300000000;
    static constexpr float loseSeconds = 2.5f;
    static constexpr float bannerDelaySeconds = 4;
    static constexpr int backgroundCount = 6;
    static constexpr std::string_view backgroundAddress = "Assets/MyAssets/Addressables/background_{}.png";
    /// The random draws of a round's first frame, in order: the music and the background as the round starts, then
    /// the ball that the spawner first holds and the one that it shows next.
    enum FirstDraw : std::size_t { musicDraw, backgroundDraw, heldBallDraw, nextBallDraw };

    int score = 0;
    Ref<Text> scoreText, maxScoreText;
    Ref<Object> winPanel, losePanel;
    /// Draws the balls into the overlay's texture.
    Ref<Camera> FrontCamera;
    Ref<Canvas> overlayCanvas;
    std::string SoundEnable;
    Ref<CanvasUiManager> canvasUiManagerS;
    Ref<AudioManager> audiomanager;
    int HightScore = 0;
    int CurrentLevelWM = 1;
    /// The balls that lie outside the safe zone.
    int ballsOnLosePos = 0;
    Ref<SpriteRenderer> background;
    Ref<Sprite> backgroundHandle;
    Task<> loseTimerHandle;

    void AddLoseBall();
    void RemoveLoseBall();
    void Win();
    void Lose();
    /// Lets the balls camera draw straight on the screen, under the end panels, and hides the overlay.
    void DisableFrontCamera();
    void MuestroBannerEsperando();
    void Score() { score = 2; }

    /// The background that a round would pick if it began now.
    static int UpcomingBackground();

    bool IsRoundOver() const { return _isRoundOver; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { backgroundHandle = nullptr; }

    void ReadSoundSwitch();
    void PlayRandomMusic();
    void LoadRandomBackground();
    Task<> LoseTimer();
    /// A round ends once, however its end is reached.
    bool EndRound();

    bool _isRoundOver = false;
};

} // namespace Pelko

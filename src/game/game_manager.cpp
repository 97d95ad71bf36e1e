/*
 * Drives a round by counters and flags that other objects change. The start reads the stored
 * level, sound switch and best score, then starts the music, background and a delayed banner. From
 * then on each frame copies the score to its text, while balls leaving and re-entering the safe
 * zone start and stop one lose timer. Win and Lose both pass through EndRound, so the first to
 * arrive decides the round, and both freeze game time.
 */
#include "game/game_manager.h"

#include "ads/advertisement_manager.h"
#include "engine/assets/addressables.h"
#include "engine/system/preferences.h"
#include "engine/system/random.h"
#include "game/audio_manager.h"
#include "game/keys.h"

namespace Pelko {

void GameManager::OnCreate() {
    Application::SetTargetFrameRate(60);
    ClaimInstance();
}

void GameManager::OnStart() {
    CurrentLevelWM = Preferences::GetInt(Keys::level, 1);
    audiomanager = Scenes::FindFirst<AudioManager>();
    // Needs the audiomanager found just above, since a stored "false" mutes its player.
    ReadSoundSwitch();
    HightScore = Preferences::GetInt(Keys::highScore, 0);
    maxScoreText->text = std::to_string(HightScore);
    // The music must draw before the background: UpcomingBackground looks ahead by backgroundDraw,
    // which counts one draw before its own.
    PlayRandomMusic();
    LoadRandomBackground();
    After(bannerDelaySeconds, Bind(this, &GameManager::MuestroBannerEsperando));
}

void GameManager::ReadSoundSwitch() {
    SoundEnable = Preferences::GetString(Keys::soundEnable, "");
    if (SoundEnable.empty())
        Preferences::SetString(Keys::soundEnable, "true");
    else if (SoundEnable == "false")
        audiomanager->Player->mute = true;
}

void GameManager::PlayRandomMusic() {
    const auto track = static_cast<std::size_t>(Random::Range(1, 7));
    AudioSource& player = *audiomanager->Player;
    player.clip = audiomanager->MusicBG.at(track - 1);
    player.loop = true;
    player.Play();
}

int GameManager::UpcomingBackground() {
    return Random::Upcoming(1, backgroundCount + 1, backgroundDraw);
}

void GameManager::LoadRandomBackground() {
    const int picture = Random::Range(1, backgroundCount + 1);
    backgroundHandle = Addressables::LoadSprite(fmt::format(fmt::runtime(backgroundAddress), picture));
    if (backgroundHandle)
        background->sprite = backgroundHandle;
    else
        Log::Error("No se pudo cargar el background con Addressables.");
}

void GameManager::OnUpdate() {
    scoreText->text = std::to_string(score);
}

void GameManager::AddLoseBall() {
    Log::Info("AddLoseBall {}", ballsOnLosePos);
    // Only the step from 0 to 1 starts the timer. A second ball makes the count 2 and leaves the
    // running timer as it is.
    if (ballsOnLosePos++ != 0)
        return;
    Log::Info("A ball is outside the safe zone: the lose timer starts");
    loseTimerHandle = LoseTimer();
}

void GameManager::RemoveLoseBall() {
    Log::Info("RemoveLoseBall {}", ballsOnLosePos);
    if (ballsOnLosePos <= 0)
        return;
    // Going from 2 to 1 keeps the timer running; only the last ball's return, 1 to 0, stops it.
    if (--ballsOnLosePos != 0)
        return;
    Log::Info("Every ball is inside the safe zone: the lose timer stops");
    loseTimerHandle.Stop();
    loseTimerHandle = {};
}

Task<> GameManager::LoseTimer() {
    Log::Info("Lose timer started");
    const GameSeconds grace(loseSeconds);
    co_await grace;
    // Lose reaches EndRound, which stops whatever this handle holds, so it is emptied first and
    // the task does not stop itself.
    loseTimerHandle = {};
    Lose();
}

// Returns true to the first caller only. HightScore keeps the old best even when a record is
// stored, because RoundResult compares the score with it.
bool GameManager::EndRound() {
    if (_isRoundOver)
        return false;
    _isRoundOver = true;
    loseTimerHandle.Stop();
    // A beaten record is kept however the round ends.
    if (score > HightScore)
        Preferences::SetInt(Keys::highScore, score);
    return true;
}

void GameManager::Lose() {
    if (!EndRound())
        return;
    Preferences::SetInt(Keys::level, ++CurrentLevelWM);
    losePanel->SetActive(true);
    DisableFrontCamera();
    Log::Info("----------------------------------------- HideBanner");
    AdvertisementManager::HideBanner();
    Time::SetScale(0);
}

void GameManager::Win() {
    if (!EndRound())
        return;
    winPanel->SetActive(true);
    DisableFrontCamera();
    Time::SetScale(0);
}

void GameManager::DisableFrontCamera() {
    if (FrontCamera)
        FrontCamera->targetTexture = nullptr;
    if (overlayCanvas)
        overlayCanvas->Owner().SetActive(false);
}

void GameManager::MuestroBannerEsperando() {
    Log::Info("----------------------------------------- ShowBanner");
    AdvertisementManager::ShowBanner();
}

} // namespace Pelko

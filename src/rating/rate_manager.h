#pragma once

#include "core/singleton.h"
#include "rating/rate_prompt.h"

namespace Pelko {

class RatePopup;

/// Asks the player whether they like the game, and then for a rating or for a feedback mail. The game asks it
/// after a retried round; it opens by its stored counters and the thresholds of its settings.
class RateManager final : public RatePrompt, public Singleton<RateManager>, public RatePromptEntries<RateManager> {
public:
    static constexpr std::string_view PlayerPrefRateVersion = "RateManager::rateVersion";
    static constexpr std::string_view PlayerPrefShowDate = "RateManager::showDate";
    static constexpr std::string_view PlayerPrefShowPLayedTime = "RateManager::showPlayedTime";
    static constexpr std::string_view PlayerPrefShowTimes = "RateManager::showTimes";
    static constexpr std::string_view PlayerPrefCloseTimes = "RateManager::closeTimes";
    static constexpr std::string_view PlayerPrefDismissTimes = "RateManager::dismissTimes";
    static constexpr std::string_view PlayerPrefRated = "RateManager::rated";
    static constexpr std::string_view PlayerPrefRatedDate = "RateManager::ratedDate";
    static constexpr std::string_view PlayerPrefIsOldStandardRate = "RateManager::isOldStandardRate";
    static constexpr std::string_view PlayerPrefIsOldRated = "RateManager::isOldRated";
    /// The launch count of older versions, in the engine's preferences.
    static constexpr std::string_view legacyLaunchCountKey = "PELKO_numAppLaunch";
    static constexpr int currentRateVersion = 3;

    RateManager();

    /// Answers, already completed, whether the dialog opened. False without a module.
    static Task<bool> TryToShowRate(int currentLevel, RateCallback callback = nullptr);
    Task<bool> tryToShowRate(int currentLevel, RateCallback callback);

    /// Whether the player knew the older rate prompt. Decided once, on the first start, and kept.
    static bool isPreV2Rate();
    static bool isOldRated();

    bool activateCrosspromo() const { return Settings().activateCrosspromo; }

    void rateEvent();
    void notifyCloseEvent();
    void feedbackRateEvent();
    void closeEvent() { RatePrompt::closeEvent(); }
    void OkKoButtonAction(bool isOk);
    /// Closes the dialog at once, as declined.
    void dislikeEvent();

    /// Set by the dialog's view when it is created.
    Ref<RatePopup> ratePopup;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override { ClaimInstance(); }

    const RateSettings& Settings() const override;
    bool IsLoaded() const override { return _settings && _settings->LoadRateManager; }
    bool launchForm() override;
    std::vector<Action> ActionsFor(std::string_view tag) override;

    bool _isOldRAte = false;
};

} // namespace Pelko

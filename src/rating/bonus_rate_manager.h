#pragma once

#include "core/messaging/message_ids.h"
#include "core/singleton.h"
#include "rating/rate_prompt.h"

#include <vector>

namespace Pelko {

class BonusRatePopup;
class BonusRateStar;

/// Offers a bonus for a rating of one to five stars, under the rules of the rate prompt but with its own settings and
/// stored keys. It announces the bonus on the bus; whoever grants it observes that.
class BonusRateManager final : public RatePrompt,
                               public Singleton<BonusRateManager>,
                               public RatePromptEntries<BonusRateManager> {
public:
    static constexpr std::string_view PlayerPrefRateVersion = "BonusRateManager::rateVersion";
    static constexpr std::string_view PlayerPrefShowDate = "BonusRateManager::showDate";
    static constexpr std::string_view PlayerPrefShowPLayedTime = "BonusRateManager::showPlayedTime";
    static constexpr std::string_view PlayerPrefShowTimes = "BonusRateManager::showTimes";
    static constexpr std::string_view PlayerPrefCloseTimes = "BonusRateManager::closeTimes";
    static constexpr std::string_view PlayerPrefDismissTimes = "BonusRateManager::dismissTimes";
    static constexpr std::string_view PlayerPrefRatedStars = "BonusRateManager::ratedstars";
    static constexpr std::string_view PlayerPrefGiftReceived = "BonusRateManager::giftReceived";
    static constexpr std::string_view PlayerPrefRated = "BonusRateManager::rated";
    static constexpr std::string_view PlayerPrefRatedDate = "BonusRateManager::ratedDate";
    static constexpr std::string_view BonusRateSucessMessageID = MessageID::BonusSuccess;

    BonusRateManager();

    /// Answers whether the dialog opened. False without a module.
    static bool TryToShowRate(int currentLevel, RateCallback callback = nullptr);
    bool tryToShowRate(int currentLevel, RateCallback callback) {
        return RatePrompt::tryToShowRate(currentLevel, std::move(callback));
    }

    void AddStar(const Ref<BonusRateStar>& _rateStar);
    /// Fills the stars up to this one.
    void DrawRateStars(int numStars);
    /// The bonus of one dialog: the first star that the player picks is the one that counts.
    Task<> ButtonStarRateAction(Ref<BonusRateStar> _rateStar);
    void OkKoButtonAction(bool isOk);

    void rateEvent();
    void dislikeEvent();
    void notifyCloseEvent(bool isStarsScreenOpened);
    void feedbackRateEvent();
    void closeEvent() { RatePrompt::closeEvent(); }
    void gotoStore();

    /// Set by the dialog's view when it is created.
    Ref<BonusRatePopup> bonusRatePopup;
    /// Set once a dialog opened for a player who already had the gift.
    bool isRatefromPostBonusScreen = false;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override { ClaimInstance(); }

    const RateSettings& Settings() const override;
    bool IsLoaded() const override { return _settings && _settings->LoadBonusRateManager; }
    bool useStars() const;
    bool launchForm() override;
    std::vector<Action> ActionsFor(std::string_view tag) override;
    /// Whether that dialog is still the open one, and not yet fading out.
    bool StillTakes(const Ref<Object>& shownDialog) const;

    bool _isOldStandardRate = false;
    std::vector<Ref<BonusRateStar>> _rateStars;
    bool _starChosen = false;
    CompletionSource<bool> _initTask;
};

} // namespace Pelko

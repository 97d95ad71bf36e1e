#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "services/in_app_review.h"
#include "ui/dialog_slot.h"

#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelko {

using RateCallback = Callback<void(bool rated)>;

/// What the rate prompt and the bonus-for-rating prompt share: the show decision, the dialog with its buttons wired
/// by tag, the in-app review, the store link, the feedback mail and the events. Each keeps its own settings asset,
/// its own stored keys under its class name, and what its buttons do.
class RatePrompt : public RestrictedBehaviour {
public:
    static constexpr std::string_view rateTag = "RATE";
    static constexpr std::string_view dislikeTag = "DISLIKERATE";
    static constexpr std::string_view closeTag = "CLOSERATE";
    static constexpr std::string_view feedbackTag = "FEEDBACKRATE";
    static constexpr std::string_view okTag = "RATEOK";
    static constexpr std::string_view koTag = "RATEKO";

    /// From the opening of a dialog until its popup has faded out. A dialog destroyed in any other way, by a scene
    /// change for one, counts as closed too, so it can never hold back later prompts and interstitials.
    bool isOpened() const { return _slot.IsOpen(); }
    const Ref<Object>& dialog() const { return _slot.dialog(); }

    int GetShownTimes() const;
    int GetCloseTimes() const;
    int GetDismissTimes() const;

    const std::string& rateGooglePlayURL() const { return Settings().rateGooglePlayURL; }
    const std::string& rateIOSURL() const { return Settings().rateIOSURL; }
    const std::string& rateAmazonURL() const { return Settings().rateAmazonURL; }
    bool isAmazonStore() const { return Settings().isAmazonStore; }
    int debugTriggerInMinutes() const { return Settings().debugTriggerInMinutes; }
    bool useInstalledDate() const { return Settings().useInstalledDate; }
    int afterInstalledDays() const { return Settings().afterInstalledDays; }
    bool usePlayTime() const { return Settings().usePlayTime; }
    int afterMinutesPlayed() const { return Settings().afterMinutesPlayed; }
    int intervalMinutes() const { return Settings().intervalMinutes; }
    int fromLevel() const { return Settings().fromLevel; }
    bool useNumLaunches() const { return Settings().useNumLaunches; }
    int afterNumLaunches() const { return Settings().afterNumLaunches; }
    bool launchAtStartup() const { return Settings().launchAtStartup; }
    bool showRateLogs() const { return Settings().showRateLogs; }
    const Ref<Template>& rateDialog() const { return Settings().rateDialog; }

    /// Opens the store's review sheet, or the store page on the Amazon store.
    bool showNativeRate(RateCallback callback);
    /// Opens the store page of this platform, exactly as the settings write it.
    void gotoStore();

    RateCallback rateCallback;
    int numAppLaunch = 0;

protected:
    /// The stored values of one prompt.
    struct Keys {
        std::string_view showDate;
        std::string_view showPlayedTime;
        std::string_view showTimes;
        std::string_view closeTimes;
        std::string_view dismissTimes;
        std::string_view rated;
        std::string_view ratedDate;
    };

    /// `logsCounters`: the counters' reads go to the module's log too.
    RatePrompt(const Keys& keys, std::string_view logPrefix, bool logsCounters = false)
        : _keys(keys), _logPrefix(logPrefix), _logsCounters(logsCounters) {}

    /// The module's asset, or its defaults when the settings file has none.
    virtual const RateSettings& Settings() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool launchForm() = 0;
    /// What a button of the dialog with this tag does, in order.
    virtual std::vector<Action> ActionsFor(std::string_view tag) = 0;

    /// Keeps the callback, decides, and opens the dialog unless the player has rated already.
    bool tryToShowRate(int currentLevel, RateCallback callback);
    bool makeDecision(int currentLevel);

    /// Creates the dialog, blocks touches behind it, shows it and wires its buttons; false without a template.
    bool OpenDialog();
    /// Records the show; answers the new show count.
    int CountShow();
    void MarkRated();
    void closeEvent() { _slot.Hide(); }
    void SendFeedbackMail();
    void PostEvent(std::string eventName);

    /// The module's own lines, only with `showRateLogs`.
    template <class... Args> void ShowLog(LogFormatString<Args...> format, Args&&... args) const {
        if (showRateLogs())
            Log::Info("{}{}", _logPrefix, Log::Format(format, std::forward<Args>(args)...));
    }

    Ref<PelkoSettings> _settings;
    DialogSlot _slot;
    const Keys _keys;

private:
    Task<> ReviewRoutine();

    /// Reads a counter, with default 0.
    int Counter(std::string_view key, std::string_view name) const;

    std::string_view _logPrefix;
    bool _logsCounters;
    std::optional<services::InAppReview::ReviewInfo> _playReviewInfo;
};

/// The static entry points of both prompts, on `Prompt`'s instance; without it they do nothing.
template <class Prompt> class RatePromptEntries {
public:
    static bool ShowNativeRate(RateCallback callback) {
        return Prompt::Instance() && Prompt::Instance()->showNativeRate(std::move(callback));
    }

    /// For a template's button: rates, then tells the callback.
    static void ButtonRateAction(RateCallback callback) {
        if (!Prompt::Instance())
            return;
        Prompt::Instance()->rateEvent();
        callback(true);
    }
};

} // namespace Pelko

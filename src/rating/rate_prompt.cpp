/*
 * Holds the shared course of a rating prompt, from the decision to show it to the store, review or
 * mail that ends it. tryToShowRate checks the conditions against stored values and settings, then
 * hands over to the derived launchForm, which calls back into OpenDialog and CountShow. OpenDialog
 * attaches the actions that the derived class returns for each button tag. The stored keys are
 * passed in at construction, so two prompts can use the same logic without mixing their counters.
 */
#include "rating/rate_prompt.h"

#include "core/messaging/message_manager.h"
#include "core/prefs/stored.h"
#include "engine/ui/button.h"
#include "rating/store_review.h"
#include "services/link_opener.h"
#include "startup/pelko_manager.h"

namespace Pelko {

using Ostrel::PlayerPrefs;
using services::InAppReview;

int RatePrompt::GetShownTimes() const {
    return Counter(_keys.showTimes, "GetShownTimes");
}

int RatePrompt::GetCloseTimes() const {
    return Counter(_keys.closeTimes, "GetCloseTimes");
}

int RatePrompt::GetDismissTimes() const {
    return Counter(_keys.dismissTimes, "GetDismissTimes");
}

int RatePrompt::Counter(std::string_view key, std::string_view name) const {
    const int value = Stored::Int(key, 0);
    // A line appears only if the prompt asked for counter logs and showRateLogs is on, because
    // ShowLog applies its own check.
    if (_logsCounters)
        ShowLog("{}: {}", name, value);
    return value;
}

bool RatePrompt::tryToShowRate(int currentLevel, RateCallback callback) {
    if (!IsLoaded())
        return false;
    // Replaces the earlier callback even when the attempt is refused below. A refusal is reported
    // by the return value, not through the callback.
    rateCallback = std::move(callback);
    if (!makeDecision(currentLevel))
        return false;
    // Stands after makeDecision and outside it, so even the debug trigger cannot open the prompt
    // for a player who has rated.
    if (Stored::Int(_keys.rated, 0) > 0) {
        ShowLog("Ya ha valorado el juego, no mostramos el popup.");
        return false;
    }
    return launchForm();
}

bool RatePrompt::makeDecision(int currentLevel) {
    const float playedTime = PelkoManager::GetGameTime();
    const float playedMinutes = playedTime / 60;
    // 0 stands for never shown and skips the interval check below.
    const float lastShowAtPlayedTime = Stored::Float(_keys.showPlayedTime, 0);
    const float intervalPassedMinutes = (playedTime - lastShowAtPlayedTime) / 60;
    ShowLog("playedTime: {} // lastShowAtPlayedTime {} // playedMinutes {} // intervalPassedMinutes {}", playedTime,
            lastShowAtPlayedTime, playedMinutes, intervalPassedMinutes);

    // Failed conditions clear this flag instead of returning, so the log lists every reason for a
    // refusal and the debug trigger at the end is still reached.
    bool passes = true;
    // The interval must be exceeded, not just met: last shown at 3600 seconds and now at 5400
    // gives 30 minutes, which an interval of 30 still refuses.
    if (lastShowAtPlayedTime != 0 && !(intervalPassedMinutes > static_cast<float>(intervalMinutes()))) {
        ShowLog("No ha pasado el tiempo de espera : {} / {}", intervalPassedMinutes, intervalMinutes());
        passes = false;
    }
    if (currentLevel < fromLevel()) {
        ShowLog("No ha llegado al nivel : {} / {}", currentLevel, fromLevel());
        passes = false;
    }
    // Reaching the threshold is enough: with afterNumLaunches 3, launches 1 and 2 are refused and
    // launch 3 passes.
    if (useNumLaunches() && numAppLaunch < afterNumLaunches()) {
        ShowLog("No ha llegado al numero de lanzamientos : {} / {}", numAppLaunch, afterNumLaunches());
        passes = false;
    }
    if (useInstalledDate()) {
        const double days = Total<std::chrono::days>(Time::UtcNow() - PelkoManager::GetInstallDate());
        if (days < afterInstalledDays()) {
            // The text is kept as earlier versions wrote it to the log, byte for byte.
            ShowLog("No ha pasado el tiempo de instalaciÃ³n : {} / {}", days, afterInstalledDays());
            passes = false;
        }
    }
    if (usePlayTime() && playedMinutes < static_cast<float>(afterMinutesPlayed())) {
        ShowLog("No ha pasado el tiempo de juego : {} / {}", playedMinutes, afterMinutesPlayed());
        passes = false;
    }
    // Overrides all the conditions above, in debug builds only. A setting below 1 turns it off.
    if (Application::IsDebugBuild() && debugTriggerInMinutes() >= 1 && Time::Real() / 60 > debugTriggerInMinutes()) {
        ShowLog("FORZAMOS RATE POR DEBUG");
        return true;
    }
    return passes;
}

bool RatePrompt::OpenDialog() {
    if (!rateDialog()) {
        Log::Error("{}The settings name no dialog template.", _logPrefix);
        return false;
    }
    Object& dialog = _slot.Open(*rateDialog());
    // Wiring happens once, for the buttons found at opening; a button added to the dialog later
    // gets no actions here. The tag is read from the object that owns the button, and the actions
    // are added in the order ActionsFor lists them.
    for (const Ref<Button>& button : dialog.GetAllInChildren<Button>())
        for (Action& action : ActionsFor(button->Owner().tag))
            button->clicked.Add(std::move(action));
    return true;
}

int RatePrompt::CountShow() {
    // Read before the write, so the first show stores 1. Event names built later in the same
    // dialog read this new number.
    const int shows = GetShownTimes() + 1;
    Stored::SetDate(_keys.showDate, Time::UtcNow());
    PlayerPrefs::SetInt(_keys.showTimes, shows);
    return shows;
}

void RatePrompt::MarkRated() {
    // Any value above 0 makes tryToShowRate refuse.
    PlayerPrefs::SetInt(_keys.rated, 1);
    Stored::SetDate(_keys.ratedDate, Time::UtcNow());
}

bool RatePrompt::showNativeRate(RateCallback callback) {
    rateCallback = std::move(callback);
    if (isAmazonStore())
        gotoStore();
    else
        StartRoutine(ReviewRoutine());
    ShowLog("Call NATIVE RATE");
    // Means that the flow was started; the review itself may still be running or fail later.
    return true;
}

// Works in two steps: the request yields an info object, and the launch needs that object. An
// error in either step is logged and ends the attempt without a retry.
Task<> RatePrompt::ReviewRoutine() {
    InAppReview& review = InAppReview::Get();
    const InAppReview::FlowRequest request = co_await review.RequestReviewFlow();
    if (request.error != InAppReview::Error::NoError) {
        Log::Error("Pelko:> RateManager Error {}", ToString(request.error));
        co_return;
    }
    _playReviewInfo = request.info;
    const InAppReview::Error error = co_await review.LaunchReviewFlow(*_playReviewInfo);
    // Dropped after the launch whatever its result, so the next review starts from a newly
    // requested info.
    _playReviewInfo.reset();
    if (error != InAppReview::Error::NoError)
        Log::Error("Pelko:> RateManager Error {}", ToString(error));
}

void RatePrompt::gotoStore() {
    const bool isIos = Application::Device().platform == Platform::IOS;
    // iOS is tested first and wins over the Amazon setting. The query is appended as plain text,
    // so rateIOSURL must not contain a query of its own.
    StoreReview::AskForReview(isIos             ? rateIOSURL() + "?action=write-review"
                              : isAmazonStore() ? rateAmazonURL()
                                                : rateGooglePlayURL());
}

void RatePrompt::SendFeedbackMail() {
    ShowLog("feedbackRateEvent");
    services::LinkOpener::Get().Open(DedavavurSupportButton::MailLink("★", "FeedbackRate Mail"));
}

void RatePrompt::PostEvent(std::string eventName) {
    MessageManager::Post(MessageID::TrackCustomRateEvent, this, Dictionary{{"eventName", std::move(eventName)}});
}

} // namespace Pelko

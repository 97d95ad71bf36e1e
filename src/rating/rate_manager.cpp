/*
 * Runs the plain rating prompt: a like or dislike question that leads to a rating screen or a
 * feedback screen. Initialize settles whether the player counts as old before it may try to show
 * the dialog, and that answer later selects between the store page and the native review. The show
 * decision and the dialog handling come from the base class; this code supplies the settings, the
 * first screen, the button actions and the event names. The old-player answer is stored and is
 * also read by the bonus prompt.
 */
#include "rating/rate_manager.h"

#include "core/prefs/stored.h"
#include "engine/system/preferences.h"
#include "rating/rating_views.h"
#include "startup/pelko_manager.h"

namespace Pelko {

using Ostrel::PlayerPrefs;

namespace {

const RateSettings defaultSettings;

} // namespace

RateManager::RateManager()
    : RatePrompt({.showDate = PlayerPrefShowDate,
                  .showPlayedTime = PlayerPrefShowPLayedTime,
                  .showTimes = PlayerPrefShowTimes,
                  .closeTimes = PlayerPrefCloseTimes,
                  .dismissTimes = PlayerPrefDismissTimes,
                  .rated = PlayerPrefRated,
                  .ratedDate = PlayerPrefRatedDate},
                 "RateManager >> ") {}

Task<bool> RateManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (!settings->LoadRateManager)
        co_return false;
    numAppLaunch = PelkoManager::GetNumAppLaunch();
    // Must come before the version is written. On a first decision, a stored version of 3 would
    // satisfy "version > 2" and class every player as new.
    _isOldRAte = isPreV2Rate();
    PlayerPrefs::SetInt(PlayerPrefRateVersion, currentRateVersion);
    Log::Info("-- RATE CheckRateVersions >> _isOldRAte {}", BoolText(_isOldRAte));
    if (launchAtStartup())
        co_await TryToShowRate(0);
    co_return true;
}

const RateSettings& RateManager::Settings() const {
    return _settings && _settings->rateSettings ? *_settings->rateSettings : defaultSettings;
}

Task<bool> RateManager::TryToShowRate(int currentLevel, RateCallback callback) {
    if (!Instance())
        return Task<bool>::Completed(false);
    return Instance()->tryToShowRate(currentLevel, std::move(callback));
}

Task<bool> RateManager::tryToShowRate(int currentLevel, RateCallback callback) {
    // The task is complete on return. It tells whether the dialog opened and does not wait for the
    // player's answer.
    return Task<bool>::Completed(RatePrompt::tryToShowRate(currentLevel, std::move(callback)));
}

bool RateManager::isPreV2Rate() {
    // -1 means not decided yet. A stored 0 or 1 is final, so later launches cannot turn a new
    // player into an old one.
    const int decided = Stored::Int(PlayerPrefIsOldStandardRate, -1);
    if (decided != -1) {
        Log::Info("-- RATE COMPR>> isPreV2Rate >> {} // isOldRated {}", BoolText(decided == 1), BoolText(isOldRated()));
        return decided == 1;
    }
    const int version = Stored::Int(PlayerPrefRateVersion, 0);
    const int oldLaunches = Preferences::GetInt(legacyLaunchCountKey, 0);
    const int launches = PelkoManager::GetNumAppLaunch();
    // A player is new if both launch counts are below 2, or if the stored version is above 2. With
    // version 0 and counts 0 and 1 the result is new; with version 0 and a legacy count of 5 it is
    // old.
    const bool isOld = !((oldLaunches < 2 && launches < 2) || version > 2);
    // Has to happen during this single decision, since later calls return early and would never
    // record it.
    if (isOld && PlayerPrefs::HasKey(PlayerPrefRated))
        PlayerPrefs::SetInt(PlayerPrefIsOldRated, 1);
    PlayerPrefs::SetInt(PlayerPrefIsOldStandardRate, isOld ? 1 : 0);
    Log::Info("-- RATE COMPR>> isoldRATED >> {} // prefsOldRate {} // _isoldRated {} // rateVersion {} // "
              "oldPelkoNumAppLaunch {} // currentAppLaunch {}",
              isOld ? "TRUE" : "FALSE", decided, BoolText(isOldRated()), version, oldLaunches, launches);
    return isOld;
}

bool RateManager::isOldRated() {
    // Only the presence of the key counts, not its value.
    return PlayerPrefs::HasKey(PlayerPrefIsOldRated);
}

bool RateManager::launchForm() {
    // The open check comes first, so a second request never reaches OpenDialog while a dialog is
    // showing.
    if (isOpened() || !OpenDialog())
        return false;
    CountShow();
    PlayerPrefs::SetFloat(PlayerPrefShowPLayedTime, PelkoManager::GetGameTime());
    ShowLog("Launch Custom Rate Popup");
    ratePopup->showOkKoRateScreen();
    return true;
}

// OK and KO only switch screens and leave the dialog open; the other tags do their work first and
// close last.
std::vector<Action> RateManager::ActionsFor(std::string_view tag) {
    if (tag == rateTag)
        return {Bind(this, &RateManager::rateEvent), Bind(this, &RateManager::closeEvent)};
    if (tag == closeTag)
        return {Bind(this, &RateManager::notifyCloseEvent), Bind(this, &RateManager::closeEvent)};
    if (tag == feedbackTag)
        return {Bind(this, &RateManager::feedbackRateEvent), Bind(this, &RateManager::closeEvent)};
    if (tag == okTag)
        return {Bind(this, [this] { OkKoButtonAction(true); })};
    if (tag == koTag)
        return {Bind(this, [this] { OkKoButtonAction(false); })};
    return {};
}

void RateManager::OkKoButtonAction(bool isOk) {
    if (isOk) {
        ratePopup->showRateOpenerScreen();
        PostEvent("Rate_Good_experience");
    } else {
        ratePopup->showSendFeedbackScreen();
        PostEvent("Rate_Bad_experience");
    }
}

void RateManager::rateEvent() {
    // Stored before the store or review is started, so the prompt stays silent later even if the
    // review fails or the player leaves without rating.
    MarkRated();
    if (_isOldRAte)
        gotoStore();
    else
        ShowNativeRate(nullptr);
    PostEvent(fmt::format("Rated_on_shown_{}", GetShownTimes()));
    PostEvent("Rated");
}

void RateManager::notifyCloseEvent() {
    Stored::Increment(PlayerPrefCloseTimes);
}

void RateManager::feedbackRateEvent() {
    SendFeedbackMail();
    PostEvent("Rate_Feedback");
}

void RateManager::dislikeEvent() {
    if (const Ref<Object>& shown = dialog())
        shown->SetActive(false);
    rateCallback(false);
    // The callback runs the caller's code, which may have changed the dialog, so the slot is asked
    // again instead of reusing the earlier reference. Destroying skips the fade that closeEvent
    // goes through.
    if (const Ref<Object>& shown = dialog())
        shown->Destroy();
    Stored::Increment(PlayerPrefDismissTimes);
}

} // namespace Pelko

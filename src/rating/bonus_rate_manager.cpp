/*
 * Runs the dialog that trades a rating for a gift. The base class decides whether to show and
 * calls launchForm, which opens the dialog, records the show and picks the first screen from the
 * stored gift flag and the settings. Button presses arrive through the actions that ActionsFor
 * ties to tags, while stars register themselves through AddStar and start a coroutine when
 * clicked. Both kinds of answer store the gift flag, so a later dialog starts on the
 * already-received screen.
 */
#include "rating/bonus_rate_manager.h"

#include "core/messaging/message_manager.h"
#include "core/prefs/stored.h"
#include "rating/rate_manager.h"
#include "rating/rating_views.h"
#include "startup/pelko_manager.h"

namespace Pelko {

using Ostrel::PlayerPrefs;

namespace {

const BonusRateSettings defaultSettings;

// The two waits run one after the other: the bonus message goes out about 0.2 seconds after the
// pick, and the next screen follows at about 0.4.
constexpr float secondsToGift = 0.2f;
constexpr float secondsToNextScreen = 0.2f;

} // namespace

BonusRateManager::BonusRateManager()
    : RatePrompt({.showDate = PlayerPrefShowDate,
                  .showPlayedTime = PlayerPrefShowPLayedTime,
                  .showTimes = PlayerPrefShowTimes,
                  .closeTimes = PlayerPrefCloseTimes,
                  .dismissTimes = PlayerPrefDismissTimes,
                  .rated = PlayerPrefRated,
                  .ratedDate = PlayerPrefRatedDate},
                 "Bonus_RateManager >> ", true) {}

Task<bool> BonusRateManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (!settings->LoadBonusRateManager) {
        Owner().SetActive(false);
        co_return true;
    }
    _initTask = {};
    // Needed before the startup attempt below, because makeDecision compares it with
    // afterNumLaunches.
    numAppLaunch = PelkoManager::GetNumAppLaunch();
    _isOldStandardRate = RateManager::isPreV2Rate();
    // This key belongs to the bonus prompt. isPreV2Rate reads the one of RateManager, so this
    // write cannot change its answer.
    PlayerPrefs::SetInt(PlayerPrefRateVersion, RateManager::currentRateVersion);
    Log::Info("-- RATE BONUS CheckRateVersions >> _isOldStandardRate {}", BoolText(_isOldStandardRate));
    // Level 0 meets the level condition only when fromLevel is 0 or less.
    if (launchAtStartup())
        TryToShowRate(0);
    _initTask.Complete(true);
    co_return co_await _initTask.GetTask();
}

const RateSettings& BonusRateManager::Settings() const {
    return _settings && _settings->bonusRateSettings ? *_settings->bonusRateSettings : defaultSettings;
}

bool BonusRateManager::useStars() const {
    // The downcast holds only while Settings() returns a BonusRateSettings on both paths, so the
    // fallback object must stay of that type.
    return static_cast<const BonusRateSettings&>(Settings()).useStars;
}

bool BonusRateManager::TryToShowRate(int currentLevel, RateCallback callback) {
    return Instance() && Instance()->tryToShowRate(currentLevel, std::move(callback));
}

bool BonusRateManager::launchForm() {
    if (isOpened())
        return false;
    // Cleared before the dialog is created, because its stars add themselves through AddStar;
    // clearing afterwards could drop stars already registered.
    _rateStars.clear();
    _starChosen = false;
    if (!OpenDialog())
        return false;
    // Reached only with an open dialog, so a failed opening neither raises the show count nor
    // restarts the waiting interval that makeDecision measures from the played time stored below.
    CountShow();
    const float playedTime = PelkoManager::GetGameTime();
    Log::Info("RATE ------------ playedTime: {}", playedTime);
    PlayerPrefs::SetFloat(PlayerPrefShowPLayedTime, playedTime);
    ShowLog("Launch Custom Rate Popup");

    // The popup used from here on is set by BonusRatePopup::OnCreate, so the dialog template must
    // carry that component.
    if (Stored::Bool(PlayerPrefGiftReceived, false)) {
        isRatefromPostBonusScreen = true;
        bonusRatePopup->showAlreadyReceivedBonusScreen();
    } else if (useStars()) {
        bonusRatePopup->showStarRateScreen();
    } else {
        bonusRatePopup->showOkKoRateScreen();
    }
    return true;
}

// Actions that end the dialog put closeEvent last, after the counting or rating step. The OK and
// KO tags have no closeEvent because they only move to another screen, and an unknown tag yields
// no actions.
std::vector<Action> BonusRateManager::ActionsFor(std::string_view tag) {
    if (tag == rateTag)
        return {Bind(this, &BonusRateManager::rateEvent), Bind(this, &BonusRateManager::closeEvent)};
    if (tag == dislikeTag)
        return {Bind(this, &BonusRateManager::dislikeEvent), Bind(this, &BonusRateManager::closeEvent)};
    if (tag == closeTag) {
        // The screen is checked at the click, not at the wiring, which happens inside OpenDialog
        // before launchForm has shown any screen.
        const auto notify = [this] { notifyCloseEvent(bonusRatePopup && bonusRatePopup->isStarsScreenOpened()); };
        return {Bind(this, notify), Bind(this, &BonusRateManager::closeEvent)};
    }
    if (tag == feedbackTag)
        return {Bind(this, &BonusRateManager::feedbackRateEvent), Bind(this, &BonusRateManager::closeEvent)};
    if (tag == okTag)
        return {Bind(this, [this] { OkKoButtonAction(true); })};
    if (tag == koTag)
        return {Bind(this, [this] { OkKoButtonAction(false); })};
    return {};
}

void BonusRateManager::AddStar(const Ref<BonusRateStar>& _rateStar) {
    _rateStars.push_back(_rateStar);
    _rateStar->StarButton->clicked.Add(
        Bind(this, [this, _rateStar] { StartRoutine(ButtonStarRateAction(_rateStar)); }));
}

void BonusRateManager::DrawRateStars(int numStars) {
    for (const Ref<BonusRateStar>& star : _rateStars) {
        if (!star)
            continue;
        // With numStars 3, stars 1 to 3 show as full and stars 4 and 5 as empty.
        star->EmptyStar->SetActive(numStars < star->numStar);
        star->FullStar->SetActive(numStars >= star->numStar);
    }
}

// Comparing with the dialog seen at the click also rejects a newer dialog that was opened during a
// wait.
bool BonusRateManager::StillTakes(const Ref<Object>& shownDialog) const {
    return shownDialog && _slot.dialog() == shownDialog && _slot.TakesInput();
}

Task<> BonusRateManager::ButtonStarRateAction(Ref<BonusRateStar> _rateStar) {
    const Ref<Object> shownDialog = _slot.dialog();
    if (_starChosen || !StillTakes(shownDialog))
        co_return;
    // Set before the first wait, so a second click during the delays returns at the check above
    // and cannot post the bonus again.
    _starChosen = true;
    const int value = _rateStar->numStar;
    Log::Info("ButtonStarRateAction >> {}", value);
    DrawRateStars(value);

    // From here the star counts, even when the player closes the dialog before it moves on.
    co_await GameSeconds(secondsToGift);
    MessageManager::Post(BonusRateSucessMessageID, this);

    co_await GameSeconds(secondsToNextScreen);
    // Three stars already count as liked: 3 leads to the rating screen, 2 to the feedback screen.
    const bool liked = value >= 3;
    if (StillTakes(shownDialog)) {
        if (liked)
            bonusRatePopup->showRateOpenerScreen();
        else
            bonusRatePopup->showSendFeedbackScreen();
    }
    // These writes stand outside the dialog check, so they happen even if the dialog was closed
    // during the waits.
    PlayerPrefs::SetInt(PlayerPrefRatedStars, value);
    PlayerPrefs::SetBool(PlayerPrefGiftReceived, true);
    PostEvent(liked ? "Bonus_Rate_Good_experience" : "Bonus_Rate_Bad_experience");
}

void BonusRateManager::OkKoButtonAction(bool isOk) {
    if (isOk)
        bonusRatePopup->showRateOpenerScreen();
    else
        bonusRatePopup->showSendFeedbackScreen();
    PlayerPrefs::SetBool(PlayerPrefGiftReceived, true);
}

void BonusRateManager::rateEvent() {
    // Records the press, not the outcome in the store; from now on tryToShowRate refuses to open
    // this prompt.
    MarkRated();
    std::string eventName;
    if (_isOldStandardRate) {
        gotoStore();
        eventName = fmt::format("Bonus_Rate_goto_store_on_shown_{}", GetShownTimes());
    } else {
        ShowNativeRate(nullptr);
        // CountShow ran when the dialog opened, so the number includes this show: a rating on the
        // first one gives "Bonus_Rate_Rated_on_shown_1", or the same with "_post_gift" after the
        // already-received screen.
        eventName = fmt::format("Bonus_Rate_Rated_on_shown_{}{}", GetShownTimes(),
                                isRatefromPostBonusScreen ? "_post_gift" : "");
    }
    PostEvent(std::move(eventName));
    PostEvent("Rated");
}

void BonusRateManager::gotoStore() {
    ShowLog("gotoStore");
    RatePrompt::gotoStore();
}

void BonusRateManager::dislikeEvent() {
    Stored::Increment(PlayerPrefDismissTimes);
}

void BonusRateManager::notifyCloseEvent(bool isStarsScreenOpened) {
    Stored::Increment(PlayerPrefCloseTimes);
    if (isStarsScreenOpened)
        PostEvent("Bonus_Rate_Closed_From_StarsPage");
}

void BonusRateManager::feedbackRateEvent() {
    SendFeedbackMail();
    PostEvent("Bonus_Rate_Feedback");
}

} // namespace Pelko

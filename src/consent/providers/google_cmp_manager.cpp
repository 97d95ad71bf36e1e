/*
 * Adapts Google's consent platform to the provider interface of the consent module. Platform
 * answers may arrive on another thread, so `OnMainThread` wraps each handler to post into a
 * mailbox that `OnUpdate` empties. The handlers then complete the task sources on which
 * `Initialize` and the two banner methods wait, so those waits end only while the component is
 * being updated. At most one form is in hand at a time, tracked by `_showConsentTcs`. Vendor
 * questions are answered from the IAB TCF strings in the application preferences.
 */
#include "consent/providers/google_cmp_manager.h"

#include "services/application_preferences.h"
#include "services/crash_reporter.h"

namespace Pelko::CMP {

using services::ConsentPlatform;
using RequirementStatus = ConsentPlatform::PrivacyOptionsRequirementStatus;
using ConsentStatus = ConsentPlatform::ConsentStatus;

namespace {

const ConsentPlatform::RequestParameters requestParameters{.tagForUnderAgeOfConsent = false,
                                                           .debugGeography = ConsentPlatform::DebugGeography::Disabled};

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

RequirementStatus Requirement() {
    return ConsentPlatform::Get().GetPrivacyOptionsRequirementStatus();
}

ConsentStatus Status() {
    return ConsentPlatform::Get().GetConsentStatus();
}

} // namespace

Task<bool> GoogleCMPManager::Initialize() {
    // A fresh source for this start; `OnConsentInfoUpdated` completes it once the update has an
    // answer.
    _initializationTcs = {};
    Log::Console("PELKO :: Startup GoogleCMPManager Init {}", Time::SinceStartup());
    ConsentPlatform::Get().Update(requestParameters, OnMainThread(&GoogleCMPManager::OnConsentInfoUpdated));
    _isReady = co_await _initializationTcs.GetTask();
    co_return _isReady;
}

// Codes 3 and 7 still complete the start with true, after logging the error. Any other error
// completes it with false, which leaves `_isReady` false and makes `CMPManager` skip the form.
void GoogleCMPManager::OnConsentInfoUpdated(FormError error) {
    if (!error) {
        _initializationTcs.Complete(true);
        return;
    }
    Log::Error("ConsentInfo Update failed: {} - {}", error->code, error->message);
    // A network failure leaves the platform with the consent it already holds, which is good enough to go on with.
    const bool isNetworkIssue = error->code == 3 || error->code == 7;
    if (isNetworkIssue)
        Log::Warning("Network issue during consent fetch. Proceeding with default consent state.");
    _initializationTcs.Complete(isNetworkIssue);
}

// All three tests must hold. With a requirement other than NotRequired and a status of Obtained
// they give true, false, true, so no form is due.
bool GoogleCMPManager::ShouldConsentBeCollected() {
    const RequirementStatus requirement = Requirement();
    const ConsentStatus status = Status();
    // Anything but NotRequired counts as required, including a requirement that is not known yet.
    const bool isRequired = requirement != RequirementStatus::NotRequired;
    const bool isNotObtained = status != ConsentStatus::Obtained;
    const bool isNotExempt = status != ConsentStatus::NotRequired;
    const bool answer = isRequired && isNotObtained && isNotExempt;
    Log::Info("CMP_GOOGLE ShouldConsentBeCollected {} >> {} / {} / {} // PrivacyOptionsRequirementStatus {} // "
              "ConsentInformation.ConsentStatus {}",
              TrueOrFalse(answer), TrueOrFalse(isRequired), TrueOrFalse(isNotObtained), TrueOrFalse(isNotExempt),
              ToString(requirement), ToString(status));
    return answer;
}

bool GoogleCMPManager::IsConsentRequired() {
    return Requirement() != RequirementStatus::NotRequired;
}

// Looks at the overall status only. Obtained means that the user has answered, not that every
// purpose was granted; `IsConsentEnabledForVendor` checks the purposes.
bool GoogleCMPManager::IsConsentEnabled() {
    return Requirement() == RequirementStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

bool GoogleCMPManager::IsConsentEnabledForVendor(std::string_view) {
    throw NotImplemented();
}

bool GoogleCMPManager::IsConsentEnabledForVendor(int vendorId) {
    if (Requirement() == RequirementStatus::NotRequired)
        return true;
    // Purposes 1, 3 and 4 need consent. Purpose 7 may rest on consent or on legitimate interest,
    // so a vendor with consent for 1, 3 and 4 but only legitimate interest for 7 still passes.
    const bool purpose1 = HasConsentFor(1, vendorId, IABTCF_PurposeConsents, IABTCF_VendorConsents);
    const bool purpose3 = HasConsentFor(3, vendorId, IABTCF_PurposeConsents, IABTCF_VendorConsents);
    const bool purpose4 = HasConsentFor(4, vendorId, IABTCF_PurposeConsents, IABTCF_VendorConsents);
    const bool purpose7 = HasConsentFor(7, vendorId, IABTCF_PurposeConsents, IABTCF_VendorConsents);
    const bool purpose7Interest =
        HasConsentFor(7, vendorId, IABTCF_PurposeLegitimateInterests, IABTCF_VendorLegitimateInterests);
    return purpose1 && purpose3 && purpose4 && (purpose7 || purpose7Interest);
}

// The purpose must be granted first, then the vendor if one is given. A string missing from the
// preferences counts as not granted. The two keys must belong together, both for consent or both
// for legitimate interest.
bool GoogleCMPManager::HasConsentFor(int purposeId, std::optional<int> vendorId, std::string_view purposeKey,
                                     std::string_view vendorKey) {
    const auto& preferences = services::ApplicationPreferences::Get();
    const std::optional<std::string> purposes = preferences.GetString(purposeKey);
    if (!purposes || !IsBitSet(purposeId, *purposes))
        return false;
    if (!vendorId)
        return true;
    const std::optional<std::string> vendors = preferences.GetString(vendorKey);
    return *vendorId > 0 && vendors && IsBitSet(*vendorId, *vendors);
}

bool GoogleCMPManager::HasPublisherConsent(int purposeId) const {
    // No vendor is given, so the check ends after the purpose and the vendor key is not read.
    return HasConsentFor(purposeId, std::nullopt, IABTCF_PublisherConsent, {});
}

bool GoogleCMPManager::HasPublisherLegitimateInterest(int purposeId) const {
    return HasConsentFor(purposeId, std::nullopt, IABTCF_PublisherLegitimateInterests, {});
}

// Ids count from 1 while the string counts from 0. In "1011", id 3 reads index 2 and is set, id 2
// reads a 0, and id 5 lies beyond the end and is not set. The test for a positive id comes first,
// so id 0 cannot read before the start.
bool GoogleCMPManager::IsBitSet(int nonZeroBasedBitIndex, std::string_view bitString) {
    return nonZeroBasedBitIndex > 0 && static_cast<std::size_t>(nonZeroBasedBitIndex) <= bitString.size() &&
           bitString[nonZeroBasedBitIndex - 1] == '1';
}

// Gives the task of the form still being shown, or an empty task. The source stays in place after
// its form has ended, so its presence alone is not enough and the task must still be running.
Task<bool> GoogleCMPManager::FormInHand() const {
    if (!_showConsentTcs)
        return {};
    Task<bool> form = _showConsentTcs->GetTask();
    return form.IsRunning() ? form : Task<bool>();
}

Task<> GoogleCMPManager::AwaitFormInHand() const {
    // Several callers can wait for the same form, and the first to resume may open another one.
    // Each therefore looks again until no form is running.
    for (;;) {
        const Task<bool> inHand = FormInHand();
        if (!inHand)
            co_return;
        co_await inHand;
    }
}

Task<> GoogleCMPManager::TryShowConsentBanner() {
    // Unlike `ShowConsentBanner`, this does not share a running form: it waits for it to end and
    // then makes its own request. The platform shows nothing if an answer is no longer needed.
    co_await AwaitFormInHand();
    _showConsentTcs.emplace();
    // Keeps the task of this form locally, so the wait below stays with it even if
    // `_showConsentTcs` is replaced later.
    const Task<bool> form = _showConsentTcs->GetTask();
    ConsentPlatform::Get().LoadAndShowConsentFormIfRequired(OnMainThread(&GoogleCMPManager::OnConsentFormDismissed));
    co_await form;
}

void GoogleCMPManager::OnConsentFormDismissed(FormError error) {
    if (error) {
        Log::Error("Consent form failed: FormError");
        return CompleteForm(false);
    }
    Log::Info("Consent process completed successfully.");
    // Reported before the form is completed, so the module hears of the change before the waiting
    // callers go on.
    ReportConsentChange(false);
    CompleteForm(true);
}

Task<> GoogleCMPManager::ShowConsentBanner() {
    // The user answers the form in hand once, for every request that it serves.
    const Task<bool> inHand = FormInHand();
    if (inHand) {
        co_await inHand;
        co_return;
    }
    // The source is set before the update starts and stays open through both steps, the update and
    // the options form. A second request in between therefore joins this one.
    _showConsentTcs.emplace();
    const Task<bool> form = _showConsentTcs->GetTask();
    ConsentPlatform::Get().Update(requestParameters, OnMainThread(&GoogleCMPManager::OnReviewInfoUpdated));
    co_await form;
}

// The second step of `ShowConsentBanner`. A failed update has to complete the form here, because
// no later handler would run and the callers would wait forever.
void GoogleCMPManager::OnReviewInfoUpdated(FormError error) {
    if (error) {
        Log::Error("Failed to update consent info for review: {}", error->message);
        return CompleteForm(false);
    }
    ConsentPlatform::Get().ShowPrivacyOptionsForm(OnMainThread(&GoogleCMPManager::OnPrivacyOptionsDismissed));
}

void GoogleCMPManager::OnPrivacyOptionsDismissed(FormError error) {
    if (error) {
        Log::Error("Failed to show privacy options form: {}", error->message);
        return CompleteForm(false);
    }
    Log::Info("Privacy options form was dismissed.");
    ReportConsentChange(true);
    CompleteForm(true);
}

// Both banner methods ignore the result, so a failure only ends their wait and the callers see no
// error.
void GoogleCMPManager::CompleteForm(bool succeeded) {
    if (_showConsentTcs)
        _showConsentTcs->Complete(succeeded);
}

// Tells the module first, then records the platform's current state for crash reports. The ByUser
// key is set only after the privacy options form, and the other path does not clear it.
void GoogleCMPManager::ReportConsentChange(bool byUser) {
    if (_consentChangedCallback)
        _consentChangedCallback(std::nullopt);
    auto& reporter = services::CrashReporter::Get();
    reporter.SetCustomKey("PrivacyOptionsRequirementStatus", ToString(Requirement()));
    reporter.SetCustomKey("ConsentStatus", ToString(Status()));
    if (byUser)
        reporter.SetCustomKey("ConsentChanged", "ByUser");
}

// The returned function may run on the platform's thread, so it only posts to the mailbox it holds
// and does not touch the component. The handler itself runs from the component's own `OnUpdate`,
// which is why `self` is used there without a check.
ConsentPlatform::Completion GoogleCMPManager::OnMainThread(Handler handler) {
    return [mailbox = _mailbox, self = Ref(this), handler](FormError error) {
        mailbox->Post([self, handler, error] { (self.Get()->*handler)(error); });
    };
}

void GoogleCMPManager::OnUpdate() {
    // The whole batch is taken out before any answer runs, so the lock is not held meanwhile. An
    // answer may start another platform request whose reply is posted at once; that reply waits
    // for the next update.
    for (const std::function<void()>& answer : _mailbox->TakeAll())
        answer();
}

void GoogleCMPManager::Mailbox::Post(std::function<void()> answer) {
    // Guards the list against `TakeAll`, which can run on the main thread while the platform
    // posts.
    const std::scoped_lock lock(_mutex);
    _answers.push_back(std::move(answer));
}

std::vector<std::function<void()>> GoogleCMPManager::Mailbox::TakeAll() {
    const std::scoped_lock lock(_mutex);
    // Empties the list in the same locked step that returns it, so each answer is handed out once
    // and in the order of posting.
    return std::exchange(_answers, {});
}

} // namespace Pelko::CMP

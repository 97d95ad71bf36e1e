/*
 * Creates the local services and installs each behind its interface, all sharing one set of
 * surroundings. Code that uses a service through its interface must run after this.
 */
#include "services/local/local_services.h"

#include "services/local/local_ad_mediation.h"
#include "services/local/local_analytics.h"
#include "services/local/local_consent.h"
#include "services/local/local_cross_promo.h"
#include "services/local/local_notifications.h"
#include "services/local/local_platform.h"
#include "services/local/local_review.h"

namespace services {
namespace {

// Works for types whose constructor needs just the surroundings. Install is named through the
// local type but takes its place in the interface it inherits from.
template <class Local> void Install(const std::shared_ptr<Surroundings>& surroundings) {
    Local::Install(std::make_shared<Local>(surroundings));
}

} // namespace

void InstallLocalServices(const std::shared_ptr<Surroundings>& surroundings) {
    Install<LocalCrashReporter>(surroundings);
    Install<LocalLinkOpener>(surroundings);
    Install<LocalAndroidBridge>(surroundings);
    Install<LocalStoreUpdate>(surroundings);
    Install<LocalAdMediation>(surroundings);
    Install<LocalInAppReview>(surroundings);
    Install<LocalNotificationCenter>(surroundings);
    Install<LocalCrossPromo>(surroundings);
    Install<LocalFacebookSdk>(surroundings);
    Install<LocalFirebaseAnalytics>(surroundings);
    Install<LocalSingularSdk>(surroundings);

    // The two consent services and the preferences interface must share this one object. Separate
    // objects would each hold their own entries in memory, so one wouldn't see what another had
    // set.
    auto preferences =
        std::make_shared<LocalApplicationPreferences>(Application::Facts().dataFolder / "shared_prefs.json");
    ApplicationPreferences::Install(preferences);
    ConsentPlatform::Install(std::make_shared<LocalConsentPlatform>(surroundings, preferences));
    ConsentDialogs::Install(std::make_shared<LocalConsentDialogs>(surroundings, preferences));
}

} // namespace services

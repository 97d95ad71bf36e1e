/*
 * Hands the members of the Bright SDK settings one by one to the settings reader through
 * `PELKO_FIELD`, and does nothing else.
 */
#include "backend/bright_sdk.h"

#include "core/settings/field.h"

namespace Pelko {

// Each line uses the member's own name, so renaming a member means changing it here as well. A
// member without a line here is not passed to `fields`.
void BrightSdkSettings::Read(Fields& fields) {
    PELKO_FIELD(enableBrightSdk);
    PELKO_FIELD(debugTriggerInMinutes);
    PELKO_FIELD(useInstalledDate);
    PELKO_FIELD(afterInstalledDays);
    PELKO_FIELD(usePlayTime);
    PELKO_FIELD(afterMinutesPlayed);
    PELKO_FIELD(intervalMinutes);
    PELKO_FIELD(fromLevel);
    PELKO_FIELD(intervalLevels);
    PELKO_FIELD(useNumLaunches);
    PELKO_FIELD(afterNumLaunches);
    PELKO_FIELD(launchAtStartup);
    PELKO_FIELD(brightDialog);
    PELKO_FIELD(learnMoreUrl);
    PELKO_FIELD(backgroundColor);
    PELKO_FIELD(titleColor);
    PELKO_FIELD(consentMessageColor);
    PELKO_FIELD(consentLinksColor);
    PELKO_FIELD(privacyColor);
    PELKO_FIELD(privacyLinksColor);
    PELKO_FIELD(iconsForegroundColor);
    PELKO_FIELD(iconsBackgroundColor);
    PELKO_FIELD(okbuttonBackgroundColor);
    PELKO_FIELD(okbuttonTextColor);
}

} // namespace Pelko

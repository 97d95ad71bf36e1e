#pragma once

#include "core/pelko.h"
#include "engine/assets/json.h"

#include <string>

namespace Pelko {

// The places of an opt-in SDK that this build leaves out. Nothing reads them yet.

class BrightSdkManager final : public Component {};

class BrightSdkPopup final : public Component {
public:
    Ref<Object> popupOffer;
    Ref<Object> responseOk;
};

class DedavavurBrightSDKPremio final : public Component {};

using BrightSdkCallback = Callback<void(bool opened)>;

struct BrightSdkSettings : Asset {
    bool enableBrightSdk = true;
    int debugTriggerInMinutes = 0;
    bool useInstalledDate = false;
    int afterInstalledDays = 1;
    bool usePlayTime = false;
    int afterMinutesPlayed = 30;
    int intervalMinutes = 20;
    int fromLevel = 0;
    int intervalLevels = 0;
    bool useNumLaunches = false;
    int afterNumLaunches = 10;
    bool launchAtStartup = false;
    Ref<Template> brightDialog;
    /// The SDK maker's page for consumers; a project sets the real one.
    std::string learnMoreUrl = "https://sdk.example.com/consumer-information";
    Color backgroundColor = Color::Bytes(255, 255, 255, 255);
    Color titleColor = Color::Bytes(23, 99, 220, 255);
    Color consentMessageColor = Color::Bytes(33, 33, 33, 255);
    Color consentLinksColor = Color::Bytes(23, 99, 220, 255);
    Color privacyColor = Color::Bytes(23, 99, 220, 255);
    Color privacyLinksColor = Color::Bytes(23, 99, 220, 255);
    Color iconsForegroundColor = Color::Bytes(52, 77, 112, 255);
    Color iconsBackgroundColor = Color::Bytes(255, 255, 255, 255);
    Color okbuttonBackgroundColor = Color::Bytes(23, 99, 220, 255);
    Color okbuttonTextColor = Color::Bytes(255, 255, 255, 255);

    void Read(Fields& fields);
};

} // namespace Pelko

/*
 * Holds the settings of the feature modules as plain data, with the defaults written as member
 * initializers. Structs that derive from Asset can be held through a Ref, as PelkoSettings does
 * with several of them, while Notification, DailyWheelReward and LocalizedFont are entries stored
 * by value in a vector. An object starts with its defaults, and its Read then hands the members to
 * Fields to be filled from the keys of the same names. Changing an initializer therefore changes
 * the result for files that leave the key out.
 */
#pragma once

#include "core/pelko.h"
#include "engine/assets/json.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Pelko {

struct AnalyticsSettings : Asset {
    std::vector<int> dayToTrackRetention{3, 7, 28};
    /// Each lets one kind of event through.
    bool homeScreen = false;
    bool login = false;
    bool share = false;
    bool invite = false;
    bool rate = false;
    // Unset until a list is read, which keeps "no list given" apart from a list that is present
    // but empty.
    std::optional<std::vector<int>> levelsToTrack;
    bool movesAdded = false;
    bool coinsAdded = false;
    std::vector<std::string> appCurrencies{"Coins "};
    std::vector<std::string> userActions{"Unknown"};
    std::vector<std::string> resourcesUpdatesPlacements{"Unknown"};
    std::vector<int> numberOfInterstitialsToTrack{100, 200, 300};
    std::vector<int> numberOfRewardedToTrack{25, 50, 100};
    bool trackAdView4LTV = false;
    /// These two come only from the settings file, and are never logged.
    std::string SingularAPIKey;
    std::string SingularAPISecret;
    std::string FacebookAppIdAndroid;
    std::string FacebookAppIdIOS;

    void Read(Fields& fields);
};

struct RateSettings : Asset {
    /// The links are opened as they stand, so a project completes these prefixes.
    std::string rateGooglePlayURL = "market://details?id=";
    std::string rateIOSURL = "https://apps.example.com/app/id";
    std::string rateAmazonURL = "https://appstore.example.com/gp/mas/dl/android?p=";
    bool isAmazonStore = false;
    int debugTriggerInMinutes = 0;
    // The switch and its number are separate values, here and in the play time and launch pairs
    // below. The number can hold its default, such as 1 day, while the switch is off.
    bool useInstalledDate = false;
    int afterInstalledDays = 1;
    bool usePlayTime = false;
    int afterMinutesPlayed = 30;
    /// Minutes of play between two prompts.
    int intervalMinutes = 0;
    int fromLevel = 0;
    bool useNumLaunches = false;
    int afterNumLaunches = 10;
    bool launchAtStartup = false;
    bool showRateLogs = false;
    Ref<Template> rateDialog;
    bool activateCrosspromo = false;

    void Read(Fields& fields);
};

struct BonusRateSettings : RateSettings {
    // An inherited member cannot be named in this constructor's initializer list, so the body
    // assigns it. The base sets 0 first, this makes it 20, and Read may still replace it.
    BonusRateSettings() { intervalMinutes = 20; }

    bool useStars = true;

    void Read(Fields& fields);
};

// Must stay an aggregate with its members in this order, because NotificationsSettings fills its
// defaults by position. Swapping Title and Text would still compile and silently exchange the two
// strings.
struct Notification {
    std::string ID;
    /// Empty stands for the product name.
    std::string Title;
    std::string Text;
    int Hours = 0;

    void Read(Fields& fields);
};

struct NotificationsSettings : Asset {
    // The last number of an entry is the days in its ID times 24: 1 day gives 24, 3 days give 72
    // and 7 days give 168.
    std::vector<Notification> ReminderNotifications{{"1days", "We miss you!", "Come play with us!", 24},
                                                    {"3days", "We miss you!", "Come play with us!", 72},
                                                    {"7days", "We really miss you!", "Come play with us!", 168}};

    void Read(Fields& fields);
};

struct DailyWheelReward {
    Ref<Sprite> image;
    std::string reward;
    int amount = 0;
    std::string sku;
    /// Travels with the prize, and plays no part in choosing it.
    float probabilityWeight = 0;

    void Read(Fields& fields);
};

struct DailyWheelSettings : Asset {
    static constexpr std::string_view resourceName = "K3QDailySettings";

    Ref<Template> dailyDialog;
    float numberOfLoops = 2;
    float duration = 3;
    Color rewardTextColor = Color::White();
    // A list of its own beside rewards; Read does not tie the two lengths together.
    std::vector<Ref<Sprite>> sectionImages;
    std::vector<DailyWheelReward> rewards;

    void Read(Fields& fields);
};

struct CrossPomoSettings : Asset {
    std::string destinationAddressable;

    void Read(Fields& fields);
};

/// The addresses of the promotions that are on.
struct CrossPromoList : Asset {
    std::vector<std::string> activePromotionsAddress;

    void Read(Fields& fields);
};

// Video is 0, VideoPrefab 1 and Prefab 2. CrossPromoItem reads one of these from its settings, so
// a new kind belongs at the end, where it leaves the existing numbers alone.
enum class PromoType { Video, VideoPrefab, Prefab };

// Runs row by row from the top left, so the value divided by 3 is the row and the remainder is the
// column. Right_Center is 5, which gives row 1 and column 2, both counted from 0.
enum class AlignOption {
    Top_Left,
    Top_Center,
    Top_Right,
    Left_Center,
    Center_Center,
    Right_Center,
    Bottom_Left,
    Bottom_Center,
    Bottom_Right
};

/// One promotion of another app of ours.
struct CrossPromoItem : Asset {
    std::string androidBundleId;
    std::string androidUrlPromo;
    std::string androidUrlView;
    bool displayInAndroid = true;
    std::string iosBundleId;
    std::string iosUrlPromo;
    std::string iosUrlView;
    bool displayInIos = true;
    // The type needs its namespace because the member has the same name and hides the enum inside
    // the struct.
    Pelko::PromoType PromoType = Pelko::PromoType::Video;
    /// The clip, by name.
    std::string crossPromoVideo;
    Ref<Template> crossPromoPrefab;
    bool loopPromo = true;
    /// Seconds.
    int loopTime = 30;
    bool showCloseButton = true;
    int delayToShowCloseButton = 0;
    bool pauseGameAudio = true;
    bool respectSafeArea = true;
    Pelko::AlignOption Alignment = Pelko::AlignOption::Top_Left;
    /// Percentages of the screen.
    int horizontalFillPercent = 0;
    int verticalFillPercent = 0;
    bool coverEntireScreen = false;
    bool alignPromoButtonWithVideo = false;

    void Read(Fields& fields);
};

/// The offer of a partner SDK, shown by rules like those of the rate prompt. Nothing refers to it.
struct BrightSdkSettings : Asset {
    bool enableBrightSdk = true;
    int debugTriggerInMinutes = 0;
    bool useInstalledDate = false;
    int afterInstalledDays = 1;
    bool usePlayTime = false;
    int afterMinutesPlayed = 30;
    // Starts at 20 like BonusRateSettings, where plain RateSettings starts at 0.
    int intervalMinutes = 20;
    int fromLevel = 0;
    int intervalLevels = 0;
    bool useNumLaunches = false;
    int afterNumLaunches = 10;
    bool launchAtStartup = false;
    Ref<Template> brightDialog;
    std::string learnMoreUrl = "https://www.example.com/bright-sdk";
    Color backgroundColor = Color::Bytes(255, 255, 255);
    // The same blue is the default of the links, the privacy texts and the button background, but
    // each is a field of its own. Changing this one leaves the others as they are.
    Color titleColor = Color::Bytes(23, 99, 220);
    Color consentMessageColor = Color::Bytes(33, 33, 33);
    Color consentLinksColor = Color::Bytes(23, 99, 220);
    Color privacyColor = Color::Bytes(23, 99, 220);
    Color privacyLinksColor = Color::Bytes(23, 99, 220);
    Color iconsForegroundColor = Color::Bytes(52, 77, 112);
    Color iconsBackgroundColor = Color::Bytes(255, 255, 255);
    Color okbuttonBackgroundColor = Color::Bytes(23, 99, 220);
    Color okbuttonTextColor = Color::Bytes(255, 255, 255);

    void Read(Fields& fields);
};

struct LocalizedFont {
    // The same word is the default of PelkoSettings::localizationLanguage, so an entry without a
    // language matches the language that is set when nothing else is chosen.
    std::string language = "base";
    Ref<Font> font;

    void Read(Fields& fields);
};

namespace CMP {

// This and Yodo1CMPSettings are alternatives. Both derive from Asset so that PelkoSettings can
// keep whichever was given in one Ref<Asset>.
struct DidomiSettings : Asset {
    std::string APIkey = "00000000-0000-0000-0000-000000000000";
    std::string noticeId = "00000000";

    void Read(Fields& fields);
};

struct Yodo1CMPSettings : Asset {
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;

    void Read(Fields& fields);
};

} // namespace CMP
} // namespace Pelko

/*
 * Names the bus's messages as compile-time strings shared by those who post and those who observe.
 * The bus finds observers by comparing the text, so a constant's value, not its name, decides who
 * is reached, and two equal values would share their observers. The quoted words beside a constant
 * are keys into the message's dictionary.
 */
#pragma once

#include <string_view>

/// Every message of the bus, with the keys of its data. The classes that own them repeat them under their own names.
namespace Pelko::MessageID {

// The bus delivers one message a frame in the order of posting, so a pause and an unpause posted
// together arrive on different frames, in that order.
inline constexpr std::string_view PauseMusic = "AdvertisementManager.PauseMusic";
inline constexpr std::string_view UnpauseMusic = "AdvertisementManager.UnpauseMusic";
// `Message::Get` answers null when a key is missing or holds another type than the one asked for,
// so poster and observer must agree on the exact type of each value.
inline constexpr std::string_view ShowInterstitial = "AdvertisementManager.ShowInterstitial"; // "callback", "level"
inline constexpr std::string_view ShowRewarded = "AdvertisementManager.ShowRewarded";         // "callback"
inline constexpr std::string_view RewardedAdDidCompleteWithReward =
    "AdvertisementManager.RewardedAdDidCompleteWithReward";
inline constexpr std::string_view ShowBanner = "AdvertisementManager.ShowBanner";
inline constexpr std::string_view UserConsent = "AdvertisementManager.UserConsent";

inline constexpr std::string_view TrackBase = "AnalyticsManager.TrackBase";
inline constexpr std::string_view TrackScreen = "AnalyticsManager.TrackScreen"; // "screenName"
inline constexpr std::string_view TrackLogin = "AnalyticsManager.TrackLogin";   // "socialNetwork"
inline constexpr std::string_view TrackShare = "AnalyticsManager.TrackShare";   // "socialNetwork"
inline constexpr std::string_view TrackInvite = "AnalyticsManager.TrackInvite"; // "socialNetwork", "amount"
inline constexpr std::string_view TrackRate = "AnalyticsManager.TrackRate";     // "origin"
inline constexpr std::string_view TrackCustomRateEvent = "AnalyticsManager.TrackCustomRateEvent"; // "eventName"
inline constexpr std::string_view TrackShowRatePopup = "AnalyticsManager.TrackShowRatePopup";
inline constexpr std::string_view TrackLevelProgression = "AnalyticsManager.TrackLevelProgression"; // "level"
inline constexpr std::string_view TrackMovesAdded = "AnalyticsManager.TrackMovesAdded";
inline constexpr std::string_view TrackObtainedCoins = "AnalyticsManager.TrackObtainedCoins"; // "origin", "coins"
inline constexpr std::string_view TrackInterstitial = "AnalyticsManager.TrackInterstitial";
inline constexpr std::string_view TrackRewardedVideo = "AnalyticsManager.TrackRewardedVideo";

// The value is written unlike its neighbours', with a double colon and small letters. The match is
// exact, so a string typed by hand in the usual form would not find it.
inline constexpr std::string_view BonusSuccess = "BonusRateManager::bonus_success";

inline constexpr std::string_view GrantPrice = "DailyWheelManager.GrantPrice"; // "reward"

inline constexpr std::string_view Blocked = "UIBlock.Blocked";
inline constexpr std::string_view Unblocked = "UIBlock.Unblocked";

inline constexpr std::string_view AddPlayer = "BackEndManager.AddPlayer";
inline constexpr std::string_view AddScore = "BackEndManager.AddScore";
inline constexpr std::string_view Scores = "BackEndManager.Scores";
// The value ends in `FBScoreMessageID`, so it cannot be worked out from the constant's name.
inline constexpr std::string_view FBScore = "BackEndManager.FBScoreMessageID";
inline constexpr std::string_view BestScores = "BackEndManager.BestScores";

inline constexpr std::string_view LoginMessage = "FacebookManager.LoginMessage";
inline constexpr std::string_view ShareMessage = "FacebookManager.ShareMessage";
inline constexpr std::string_view InviteMessage = "FacebookManager.InviteMessage";
inline constexpr std::string_view ProfilePicture = "FacebookManager.ProfilePicture";
inline constexpr std::string_view FriendPicture = "FacebookManager.FriendPicture";
inline constexpr std::string_view Name = "FacebookManager.Name";

} // namespace Pelko::MessageID

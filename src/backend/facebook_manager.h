#pragma once

#include "core/messaging/message_ids.h"
#include "core/singleton.h"
#include "engine/render/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pelko {

struct FriendData {
    std::string userID;
    std::string name;
    Ref<Sprite> picture;
};

/// The social login. This build has no social SDK, so nobody ever logs in and none of its messages is posted; the
/// leaderboard client would listen for the login and the name.
class FacebookManager final : public Component, public Singleton<FacebookManager> {
public:
    static constexpr std::string_view LoginMessageID = MessageID::LoginMessage;
    static constexpr std::string_view ShareMessageID = MessageID::ShareMessage;
    static constexpr std::string_view InviteMessageID = MessageID::InviteMessage;
    static constexpr std::string_view ProfilePictureMessageID = MessageID::ProfilePicture;
    static constexpr std::string_view FriendPictureMessageID = MessageID::FriendPicture;
    static constexpr std::string_view NameMessageID = MessageID::Name;

    /// The logged-in user's, which stay empty while nobody is.
    static inline RunLocal<std::string> userID;
    static inline RunLocal<std::string> userName;
    static inline RunLocal<std::vector<FriendData>> friends;
    static inline Ref<Sprite> profilePicture;

    bool emailPermission = true;
    bool friendsPermission = true;
    std::string shareURL;
    int pictureSize = 256;

    static bool IsInitialized() { return false; }
    static bool IsLoggedIn() { return false; }
    void Login() {}

private:
    void OnCreate() override { ClaimInstance(); }
};

} // namespace Pelko

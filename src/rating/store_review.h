#pragma once

#include "core/pelko.h"

#include <string>
#include <string_view>

namespace Pelko {

class StoreReview {
public:
    /// Opens the link as it stands.
    static void AskForReview(const std::string& reviewURL);
    /// The Android `versionCode` of the running app.
    static int GetBuildNumber();
};

/// Opens a mail to the project's contact address, prefilled with the app, its version and the device's language.
class DedavavurSupportButton final : public Component {
public:
    void SendMailToSupport();

    /// The engine's URL escaping, with "%20" for a blank, which some mail apps would otherwise show as "+".
    static std::string MyEscapeURL(std::string_view url);

    /// "mailto:" with the subject `mark` app `mark` (Version: ... - language) `subjectEnd`, and a ruled body.
    static std::string MailLink(std::string_view mark, std::string_view subjectEnd);
};

/// Opens the cross-promotion popup, when the rate settings allow it.
class CrosspromoButton final : public Component {
public:
    void buttonAction();
};

} // namespace Pelko

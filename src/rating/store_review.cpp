/*
 * Passes the player on to a link, a support mail or the cross-promotion popup through the
 * services. For the mail, subject and body are put together as plain text, escaped, and only then
 * joined to the address, so their blanks and line break cannot upset the link. Nothing is kept
 * between calls.
 */
#include "rating/store_review.h"

#include "core/settings/pelko_settings.h"
#include "engine/system/url.h"
#include "rating/rate_manager.h"
#include "services/android_bridge.h"
#include "services/cross_promo.h"
#include "services/link_opener.h"

#include <fmt/format.h>

namespace Pelko {

void StoreReview::AskForReview(const std::string& reviewURL) {
    services::LinkOpener::Get().Open(reviewURL);
}

int StoreReview::GetBuildNumber() {
    auto& bridge = services::AndroidBridge::Get();
    return bridge.GetVersionCode(bridge.GetPackageName());
}

void DedavavurSupportButton::SendMailToSupport() {
    services::LinkOpener::Get().Open(MailLink("##", "Support Mail"));
}

std::string DedavavurSupportButton::MyEscapeURL(std::string_view url) {
    return Replace(Url::Escape(url), "+", "%20");
}

std::string DedavavurSupportButton::MailLink(std::string_view mark, std::string_view subjectEnd) {
    const Ref<PelkoSettings> settings = PelkoSettings::Load();
    // Without settings the address stays empty and the link begins "mailto:?subject=", so a mail
    // still opens.
    const std::string contactMail = settings ? settings->ContactMail : "";
    const AppFacts& app = Application::Facts();
    // The mark is used twice: "##", app "Game", version 1.2 and language "xx" give "## Game ##
    // (Version: 1.2 - xx) Support Mail".
    const std::string subject = fmt::format("{0} {1} {0} (Version: {2} - {3}) {4}", mark, app.productName, app.version,
                                            Application::Device().language, subjectEnd);
    const std::string body = std::string(37, '-') + '\n';
    return fmt::format("mailto:{}?subject={}&body={}", contactMail, MyEscapeURL(subject), MyEscapeURL(body));
}

void CrosspromoButton::buttonAction() {
    if (RateManager::Instance() && RateManager::Instance()->activateCrosspromo())
        services::CrossPromo::Get().ShowPopup();
}

} // namespace Pelko

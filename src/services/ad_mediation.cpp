/*
 * Turns ad details, errors and banner placements into readable text, built from the values alone
 * without asking the service anything.
 */
#include "services/ad_mediation.h"

#include "engine/base/text.h"

#include <fmt/format.h>

namespace services {

std::string AdMediation::AdInfo::ToString() const {
    return fmt::format(
        "[AdInfo adUnitIdentifier: {}, format: {}, networkName: {}, networkPlacement: {}, placement: {}, "
        "revenue: {}, revenuePrecision: {}]",
        adUnitIdentifier, format, networkName, networkPlacement, placement, engine::NumberText(revenue),
        revenuePrecision);
}

std::string AdMediation::ErrorInfo::ToString() const {
    return fmt::format("[ErrorInfo code: {}, message: {}]", code, message);
}

std::string_view ToString(AdMediation::BannerPlacement placement) {
    // Indexed by the enum's value, so the order must match BannerPlacement: BottomLeft is 3 and
    // picks the fourth name. A new placement needs its name here too.
    constexpr std::string_view names[] = {"TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter"};
    return names[static_cast<int>(placement)];
}

} // namespace services

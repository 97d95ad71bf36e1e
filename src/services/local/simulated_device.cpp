#include "services/local/simulated_device.h"

#include "engine/base/text.h"
#include "engine/system/files.h"

#include <array>
#include <fmt/format.h>
#include <nettle/hmac.h>

namespace services {
namespace {

/// Stable for this machine, and keyed so that it does not give the machine's own id away.
std::string MachineHash() {
    // This text is the hashed message and the machine's id is the key, so changing it changes the
    // derived id on every machine.
    constexpr std::string_view purpose = "doubledrop device id";
    const std::string machine = Files::Exists("/etc/machine-id") ? Files::Read("/etc/machine-id") : "";
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, machine.size(), reinterpret_cast<const std::uint8_t*>(machine.data()));
    hmac_sha256_update(&context, purpose.size(), reinterpret_cast<const std::uint8_t*>(purpose.data()));
    // Nettle writes as many bytes as it is asked for, so this keeps the first 16 of the digest's
    // 32.
    std::array<std::uint8_t, 16> digest;
    hmac_sha256_digest(&context, digest.size(), digest.data());
    // Each byte gives two digits, padded with a zero: 10 becomes "0a", and the whole id has 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

struct SafeAreaRecord : Rect {
    void Read(Fields& fields) {
        fields("x", x);
        fields("y", y);
        fields("width", width);
        fields("height", height);
    }
};

struct ScreenRecord : ScreenFacts {
    void Read(Fields& fields) {
        std::optional<SafeAreaRecord> area;
        fields("width", width);
        fields("height", height);
        fields("dpi", dpi);
        fields("safeArea", area);
        // Without a safe area in the description this clears the field, and the check below lets
        // the absence pass.
        safeArea = area;

        const std::string range = fmt::format("expected 1 to {} pixels", Screen::longestSide);
        fields.Require(width >= 1 && width <= Screen::longestSide, "width", range);
        fields.Require(height >= 1 && height <= Screen::longestSide, "height", range);
        fields.Require(dpi >= 0, "dpi", "expected 0 or more");
        // As both sizes must be above zero, testing two opposite corners is enough. On a screen
        // 100 wide, an area at x 50 with width 60 ends at 110 and fails.
        const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
        fields.Require(!area || (area->width > 0 && area->height > 0 && whole.Contains(area->Min()) &&
                                 whole.Contains(area->Max())),
                       "safeArea", "expected a rectangle within the screen");
    }
};

void ReadRegion(Fields& fields, DeviceFacts& facts) {
    bool decimalComma = false;
    fields("language", facts.language);
    fields("decimalComma", decimalComma);
    fields("dateOrder", facts.culture.dateOrder, {"monthFirst", "dayFirst"});
    fields("utcOffsetMinutes", facts.utcOffsetMinutes);
    facts.culture.decimalSeparator = decimalComma ? ',' : '.';
}

} // namespace

void SimulatedDevice::Read(Fields& fields) {
    std::optional<std::string> deviceId;
    fields("deviceId", deviceId);
    facts.id = deviceId ? *deviceId : MachineHash();
    fields("model", facts.model);
    fields("platform", facts.platform, {"Android", "iOS", "Desktop", "Editor"});
    ReadRegion(fields, facts);
    // Without a screen group the earlier facts stay, and the checks of ScreenRecord do not run.
    if (const auto record = fields.Take("screen"))
        screen = record->As<ScreenRecord>();
    fields("versionCode", versionCode);
    fields("update", update);
    fields("consent", consent);
    fields("analytics", analytics);
    fields("review", review);
    fields("notifications", notifications);
    fields("crossPromo", crossPromo);
    fields("ads", ads);
}

void SimulatedDevice::Update::Read(Fields& fields) {
    // The names follow the order of StoreUpdate::Error: "noStore" is at index 3, as
    // ErrorStoreNotFound is. A value added there needs its name at the same place here.
    const std::initializer_list<std::string_view> errors = {"none", "partiallyAllowed", "unknown", "noStore",
                                                            "canceled"};
    fields("available", available);
    fields("checkError", checkError, errors);
    fields("startError", startError, errors);
}

void SimulatedDevice::Consent::Read(Fields& fields) {
    fields("required", required);
    fields("updateError", updateError);
    fields("formError", formError);
}

void SimulatedDevice::Analytics::Read(Fields& fields) {
    fields("dependenciesAvailable", dependenciesAvailable);
}

void SimulatedDevice::Review::Read(Fields& fields) {
    // In the order of the Failure values, which has to stay the same on both sides.
    fields("fails", fails, {"none", "request", "launch", "noStore"});
}

void SimulatedDevice::Notifications::Read(Fields& fields) {
    fields("permission", permission, {"allowed", "denied", "ask"});
}

void SimulatedDevice::CrossPromo::Read(Fields& fields) {
    fields("shows", shows);
}

void SimulatedDevice::Ads::Read(Fields& fields) {
    fields("startFails", startFails);
    fields("fill", fill);
    fields("displayFails", displayFails);
    fields("revenue", revenue);
}

} // namespace services

/*
 * A set of free functions for screen, pointer, scene, text and file work that keep no state of
 * their own between calls. The camera, touch and screen helpers read the engine's current values
 * each time they are called. Both file searches read folders through one sorted listing, and
 * differ in whether they go deep first or level by level.
 */
#include "core/util/utilities.h"

#include "engine/assets/json.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "services/android_bridge.h"

#include <array>
#include <deque>
#include <fnmatch.h>
#include <nettle/md5.h>
#include <nlohmann/json.hpp>
#include <numeric>

namespace Pelko::Utilities {

namespace fs = std::filesystem;

namespace {

// Looks at the first touch only, so a second finger that goes down or up is not noticed. The empty
// check has to come before `front()`.
bool FirstTouchIs(TouchPhase phase) {
    return !Input::Touches().empty() && Input::Touches().front().phase == phase;
}

struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
};

/// Sorted by name. Links to folders are not followed, since they may lead in a circle.
Listing List(const fs::path& folder) {
    Listing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!entry.is_directory())
            listing.files.push_back(entry);
        else if (!entry.is_symlink())
            listing.folders.push_back(entry);
    // The directory iterator promises no order. Without sorting, `FindFile` could pick a different
    // file among equal names from one machine to the next.
    std::ranges::sort(listing.files);
    std::ranges::sort(listing.folders);
    return listing;
}

} // namespace

double SystemTimeInMilliseconds() {
    return Total<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
}

float WorldWidth() {
    return WorldHeight() * Camera::Main()->Aspect();
}

float WorldHeight() {
    // The orthographic size is half the visible height: a size of 5 gives 10 units, and with an
    // aspect of 0.5 `WorldWidth` gives 5. Both need a main camera.
    return 2 * Camera::Main()->orthographicSize;
}

float XScale() {
    return Screen::Extent().x / 1080;
}

float YScale() {
    return Screen::Extent().y / 1920;
}

Vec2 MousePosition() {
    return Input::Touches().empty() ? Vec2(0) : Input::Touches().front().position;
}

bool MouseDown() {
    return Input::PointerPressed() || FirstTouchIs(TouchPhase::Began);
}

bool MouseUp() {
    return Input::PointerReleased() || FirstTouchIs(TouchPhase::Ended);
}

bool MouseNone() {
    return !Input::PointerHeld() && Input::Touches().empty();
}

Ref<Canvas> GetCanvas(const Object& object) {
    return object.GetInParents<Canvas>();
}

Ref<Camera> GetCanvasCamera(const Object& object) {
    const Ref<Canvas> canvas = GetCanvas(object);
    // The result is also empty when no canvas is found, which is why `canvas` is tested before its
    // mode is read.
    return canvas && canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera : nullptr;
}

void SetLayer(Object& object, int layer, bool applyToChildren) {
    object.layer = layer;
    if (applyToChildren)
        object.Visit([&](Object& descendant) { descendant.layer = layer; });
}

void DestroyAllChildren(const Object& parent) {
    // Counts down, so that a child which leaves the list at once does not shift those still to
    // come.
    for (std::size_t i = parent.ChildCount(); i-- > 0;)
        parent.Child(i).Destroy();
}

Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const auto offset = [](const RectTransform& rect) { return rect.Extent() * rect.pivot + rect.Bounds().Min(); };
    return to.Owner().WorldPose().Undo(from.Owner().WorldPosition() + offset(from)) - offset(to);
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

std::unique_ptr<PixelTexture> CreateTexture(int width, int height, Color color) {
    return std::make_unique<PixelTexture>(Bitmap({width, height}, color));
}

char CharToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int GCD(int a, int b) {
    // GCD(12, 18) is 6. GCD(0, 5) is 1, where `std::gcd` would give 5, and negative numbers give 1
    // as well.
    return std::min(a, b) < 2 ? 1 : std::gcd(a, b);
}

std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter) {
    return Map<std::vector<std::string>>(Split(fileContents, "\n"), [&](const std::string& line) {
        // The length is given because a lone character has no terminator after it.
        return Split(line, {&delimiter, 1});
    });
}

std::string CalculateMD5Hash(std::string_view input) {
    md5_ctx context;
    md5_init(&context);
    // Advances by a whole character, so that one of several bytes adds a single "?" rather than
    // one for each byte. Texts that differ only in such characters therefore share a hash.
    for (; !input.empty(); input.remove_prefix(FirstCharacter(input).size())) {
        const auto ascii = static_cast<std::uint8_t>(input.front() & 0x80 ? '?' : input.front());
        md5_update(&context, 1, &ascii);
    }
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&context, digest.size(), digest.data());
    // Two digits for each byte keep leading zeros, so 10 becomes "0a" and the result always has 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<fs::path> FindFile(std::string_view fileName, const fs::path& directory) {
    const Listing listing = List(directory);
    // The stem loses only the last extension: "data.tar.gz" is found as "data.tar", not as "data".
    for (const fs::path& file : listing.files)
        if (file.stem() == fileName)
            return file;
    for (const fs::path& folder : listing.folders)
        if (auto found = FindFile(fileName, folder))
            return found;
    return {};
}

std::vector<fs::path> GetFilesRecursively(const fs::path& path, const std::string& searchPatter) {
    std::vector<fs::path> found;
    // A path that is missing or is a file gives an empty list, whereas `List` would throw on it.
    if (!fs::is_directory(path))
        return found;
    // The front folder is dropped only after its round, once its subfolders have joined the back
    // of the queue. That finishes each level before the next begins.
    for (std::deque folders{path}; !folders.empty(); folders.pop_front()) {
        const Listing listing = List(folders.front());
        // The pattern is held against the file name without its folders, and `fnmatch` answers 0
        // for a match.
        for (const fs::path& file : listing.files)
            if (fnmatch(searchPatter.c_str(), file.filename().c_str(), 0) == 0)
                found.push_back(file);
        folders.insert(folders.end(), listing.folders.begin(), listing.folders.end());
    }
    return found;
}

std::string ConvertToJsonString(const Value& data, bool addQuoteEscapes) {
    const std::string json = JsonText(ToJson(data));
    // Backslashes are doubled first, or those added before the quotes would be doubled too.
    // {"a":1} becomes {\"a\":1}.
    return addQuoteEscapes ? Replace(Replace(json, "\\", "\\\\"), "\"", "\\\"") : json;
}

Value CallExternalAndroid(std::string_view methodname, const ValueList& args) {
    return services::AndroidBridge::Get().CallActivity(methodname, args);
}

} // namespace Pelko::Utilities

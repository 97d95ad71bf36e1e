/*
 * Turns dialog text values into English strings, and collects named values in `keysToMigrate` for
 * the move to the cloud. Numbers and switches are turned into text first, so the dictionary
 * receives strings from all three Add methods.
 */
#include "backend/cloud_save_game_controller.h"

#include <array>

namespace Pelko {
namespace {

// Ordered exactly as `CloudSaveText`, since the enum value is the index: `ThereIsConflict` is 3
// and picks the fourth string. Insert or move entries in both places together.
constexpr std::array<std::string_view, 25> englishTexts{
    "Sign In",
    "Sign Out",
    "Player ID",
    "There is a conflict \r\nbetween saves\r\nYou must choose one",
    "CLOUD SAVE",
    "Use Cloud Save",
    "LOCAL SAVE",
    "Use Local Save",
    "Save Data",
    "This will replace your local data.",
    "This will replace your cloud data.",
    "Sign In with Facebook",
    "Confirm",
    "Cancel",
    "Facebook account <b><color=green>Linked</color></b>",
    "Sign In with Apple",
    "Apple account <b><color=green>Linked</color></b>",
    "Sign In with Google",
    "Google account <b><color=green>Linked</color></b>",
    "Sign In with Unity",
    "Unity account <b><color=green>Linked</color></b>",
    "Validation error, try again later.",
    "Limited error, try again later.",
    "Exception error, try again later.",
    "No internet connection. Cloud save won't work",
};

} // namespace

std::string CloudSaveGameController::LocalizeText(CloudSaveText text) {
    // A negative value becomes a huge unsigned index, so the one size check below catches both
    // ends.
    const auto index = static_cast<std::size_t>(text);
    return index < englishTexts.size() ? std::string(englishTexts[index]) : "";
}

void CloudSaveGameController::AddInt(std::string key, int value) {
    keysToMigrate->Add(std::move(key), fmt::to_string(value));
}

void CloudSaveGameController::AddString(std::string key, std::string value) {
    // The marker means that nothing was stored, so its key is left out.
    if (value != defaultStringValue)
        keysToMigrate->Add(std::move(key), std::move(value));
}

void CloudSaveGameController::AddBool(std::string key, bool value) {
    keysToMigrate->Add(std::move(key), std::string(BoolText(value)));
}

} // namespace Pelko

/*
 * Carries out the menu's button actions: Play loads a scene by index, the links go through
 * LinkOpener, and each frame checks for a request to wipe the preferences.
 */
#include "game/menu_manager.h"

#include "game/canvas_ui_manager.h"
#include "services/link_opener.h"

namespace Pelko {

void MenuManager::Play() {
    Scenes::Load(playSceneIndex);
}

void MenuManager::MoreGames() {
    services::LinkOpener::Get().Open(std::string(moreGamesLink));
}

void MenuManager::RateUs() {
    services::LinkOpener::Get().Open(std::string(rateUsLink));
}

void MenuManager::PrivacyPolicy() {
    services::LinkOpener::Get().Open(std::string(privacyPolicyLink));
}

void MenuManager::OnUpdate() {
    WipePreferencesOnRequest();
}

} // namespace Pelko

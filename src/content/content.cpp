#include "content/content.h"
#include "content/game_content.h"

namespace content {

void RegisterContent() {
    RegisterFramework();
    RegisterPrivacy();
    RegisterPrompts();
    RegisterGame();

    // The boot loader and the menu know the first two by their index.
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("Logo", BuildLogoScene);
    Scenes::Register("Game", BuildGameScene, PrepareGameScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("Panels", BuildPanelsScene);
    RegisterAds();
    RegisterAccounts();
}

} // namespace content

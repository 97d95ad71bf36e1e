#include "content/content.h"
#include "content/widgets.h"

namespace content {

void BuildGameScene(Object& scene) {
    Object& screen = SafeCanvas(scene, "Canvas", SortOrder::screen);
    Backdrop(*screen.Parent(), "backgrounds/1");
    IconButton(screen, "HomeButton", "home", {{44, -44}, {56, 56}, Anchor::topLeft}, [] { Scenes::Load("Menu"); });
    TagScreen(scene, "Game");
}

} // namespace content

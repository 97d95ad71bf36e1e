#include "content/content.h"
#include "content/widgets.h"
#include "engine/ui/layout.h"

namespace content {
namespace {

void BuildTray(Object& screen) {
    Object& tray = Element(screen, "Tray", {{0, 290}, {520, 72}, Anchor::bottom});
    auto& row = tray.Add<StackLayout>();
    row.direction = StackLayout::Direction::LeftToRight;
    row.spacing = 30;
    ConsentButton(tray);
}

} // namespace

void BuildMenuScene(Object& scene) {
    Object& screen = SafeCanvas(scene, "Canvas", SortOrder::screen);
    Backdrop(*screen.Parent(), "backgrounds/menu");
    Picture(Element(screen, "Title", {{0, 230}, {440, 260}}), "logo/game");
    PrimaryButton(screen, "PlayButton", "Play", {{0, -60}, {300, 92}}, [] { Scenes::Load(1); });
    BuildTray(screen);
    TagScreen(scene, "Main Menu");
}

} // namespace content

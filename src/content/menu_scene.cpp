#include "content/content.h"
#include "content/game_content.h"
#include "content/widgets.h"
#include "core/util/small_components.h"
#include "engine/ui/layout.h"
#include "game/menu_manager.h"

namespace content {
namespace {

// The row of small buttons under Play. Each feature that has something to offer in the menu adds its own
// `TrayButton` here; the row centres whatever it holds.
void BuildTray(Object& screen) {
    Object& tray = Element(screen, "Tray", {{0, 290}, {520, 72}, Anchor::bottom});
    auto& row = tray.Add<StackLayout>();
    row.direction = StackLayout::Direction::LeftToRight;
    row.spacing = 30;
    DailyTrayButton(tray);
    SupportTrayButton(tray);
    ConsentButton(tray);
    TrayButton(tray, "PanelsButton", "wrench", "Tests", [] { Scenes::Load("Panels"); }).Add<DebugOnlyObject>();
}

} // namespace

void BuildMenuScene(Object& scene) {
    auto& menu = scene.AddChild("MenuManager").Add<MenuManager>();
    Object& screen = SafeCanvas(scene, "Canvas", SortOrder::screen);
    // The balls at play on the hills are what the picture is of; on a wide screen the sky gives way.
    Backdrop(*screen.Parent(), "backgrounds/menu", Anchor::bottom);
    Picture(Element(screen, "Title", {{0, 230}, {440, 260}}), "logo/game");
    PrimaryButton(screen, "PlayButton", "Play", {{0, -60}, {300, 92}}, Bind(menu, &MenuManager::Play));
    // The menu plays nothing, so the switch only shows and stores the choice.
    SoundButton(scene, screen, {{-46, -46}, {62, 62}, Anchor::topRight}, nullptr);
    BuildTray(screen);
    TagScreen(scene, "Main Menu");
}

} // namespace content

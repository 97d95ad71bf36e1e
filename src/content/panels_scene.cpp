#include "content/content.h"
#include "content/widgets.h"
#include "debugpanels/cloud_save_testing.h"
#include "debugpanels/generic_testing.h"
#include "debugpanels/rate_testing.h"
#include "engine/ui/layout.h"

#include <array>
#include <vector>

// The debug build's test panels: one page a panel, chosen by the tabs along the top. Each page has its switches,
// its buttons in a grid and its log, in that order from the top.

namespace content {
namespace {

constexpr float pageWidth = 520;
constexpr float buttonHeight = 52, toolbarHeight = 48, buttonsHeight = 300, logHeight = 236, gap = 12;

struct PanelButton {
    std::string name;
    std::string label;
    Action onClick;
};

/// A panel's page, with its switches, an empty grid for its buttons and its log.
template <class Panel> Panel& Page(Object& pages, std::string name) {
    Object& page = Cover(pages, std::move(name));
    auto& panel = page.Add<Panel>();

    Object& toolbar = Element(page, "Toolbar", {{0, -toolbarHeight / 2}, {pageWidth, toolbarHeight}, Anchor::top});
    auto& row = toolbar.Add<StackLayout>();
    row.direction = StackLayout::Direction::LeftToRight;
    row.spacing = 12;
    const Place tool{{}, {160, toolbarHeight}};
    PlainButton(toolbar, "ToggleButtonsVisibility", "Buttons", tool, Bind(panel, &TestPanel::ToggleButtonsVisibility));
    PlainButton(toolbar, "ToggleLogVisibility", "Log", tool, Bind(panel, &TestPanel::ToggleLogVisibility));
    PlainButton(toolbar, "ClearLog", "Clear", tool, Bind(panel, &TestPanel::ClearLog));

    const float buttonsTop = toolbarHeight + gap;
    Object& grid =
        Element(page, "Buttons", {{0, -buttonsTop - buttonsHeight / 2}, {pageWidth, buttonsHeight}, Anchor::top});
    auto& cells = grid.Add<GridLayout>();
    cells.rowHeight = buttonHeight;
    cells.spacing = 10;
    panel.ButtonContainer = &grid;

    const float logTop = buttonsTop + buttonsHeight + gap;
    Object& log = Element(page, "Log", {{0, -logTop - logHeight / 2}, {pageWidth, logHeight}, Anchor::top});
    Picture(log, "ui/rounded", Palette::plum.WithAlpha(0.92f));
    Text& text = Label(Cover(log, "LogText", {18, 14}), "", 17, Palette::cream);
    // The newest line stays in view at the bottom, like a console.
    text.alignment = {0, 0};
    text.overflow = Text::Overflow::KeepLastLines;
    panel.LogContainer = &log;
    panel.LogText = text;
    return panel;
}

/// Fills the panel's grid, named after the operations that the buttons call.
void Actions(TestPanel& panel, int columns, const std::vector<PanelButton>& buttons) {
    panel.ButtonContainer->Get<GridLayout>()->columns = columns;
    // The grid places and sizes each button; the size given here only sets the label's.
    const Place cell{{}, {pageWidth / static_cast<float>(columns), buttonHeight}};
    for (const PanelButton& button : buttons)
        SecondaryButton(*panel.ButtonContainer, button.name, button.label, cell, button.onClick);
}

/// A faint line in an empty grid, so that a page without actions says so.
void Note(Object& container, std::string text) {
    auto& note = Caption(Cover(container, "Note", {24, 0}), std::move(text), 20, Palette::softInk);
    note.Owner().GetRect()->ignoreLayout = true;
}

// What `GenericTesting` copies for each button it is given; the grid sizes it.
void BuildPanelButton(Object& root) {
    root.Add<RectTransform>();
    SecondaryButton(root, "Button", "", {{}, {pageWidth / 2, buttonHeight}}).GetRect()->Stretch();
}

/// Shows the page of the tapped tab and marks the tab.
void BuildTabs(Object& screen, const std::vector<std::pair<std::string, Ref<Object>>>& pages) {
    Object& bar = Element(screen, "Tabs", {{0, -120}, {pageWidth, 48}, Anchor::top});
    auto& row = bar.Add<StackLayout>();
    row.direction = StackLayout::Direction::LeftToRight;
    row.spacing = 8;

    auto tabs = std::make_shared<std::vector<Ref<Image>>>();
    const auto select = [tabs, pages](std::size_t chosen) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            pages[i].second->SetActive(i == chosen);
            (*tabs)[i]->color = i == chosen ? Palette::coral : Palette::white;
        }
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Object& tab = Element(bar, pages[i].first + "Tab", {{}, {124, 48}});
        tabs->push_back(Picture(tab, "ui/chip"));
        Heading(Cover(tab, "Label", {10, 4}), pages[i].first, 20);
        MakeButton(tab, [select, i] { select(i); });
    }
    select(0);
}

} // namespace

void BuildPanelsScene(Object& scene) {
    Object& screen = SafeCanvas(scene, "Canvas", SortOrder::screen);
    Backdrop(*screen.Parent(), "backgrounds/menu");
    IconButton(screen, "BackButton", "back", {{44, -44}, {56, 56}, Anchor::topLeft}, [] { Scenes::Load("Menu"); });
    Heading(Element(screen, "Title", {{0, -44}, {300, 48}, Anchor::top}), "Test panels", 34);

    Object& pages = Element(screen, "Pages", {{0, -160 - 330}, {pageWidth, 660}, Anchor::top});

    // The prompts keep to their own rules; the level only shows in the log.
    auto& rate = Page<RateTesting>(pages, "RatePanel");
    Actions(rate, 2,
            {{"TryToshowRate", "Rate", Bind(rate, [&rate] { rate.TryToshowRate(); })},
             {"TryToshowRateAtLevel", "Rate, level 7", Bind(rate, [&rate] { rate.TryToshowRate(7); })},
             {"TryToshowBonusRate", "Bonus rate", Bind(rate, [&rate] { rate.TryToshowBonusRate(); })},
             {"TryToshowBonusRateAtLevel", "Bonus, level 7", Bind(rate, [&rate] { rate.TryToshowBonusRate(7); })}});

    auto& cloud = Page<CloudSaveTesting>(pages, "CloudPanel");
    Note(*cloud.ButtonContainer, "Cloud save is not part of this build.");

    auto& generic = Page<GenericTesting>(pages, "GenericPanel");
    generic.buttonLayoutContainer = generic.ButtonContainer;
    auto& buttonTemplate = Resources::Make<Template>(BuildPanelButton);
    buttonTemplate.name = "PanelButton";
    generic.buttonPrefab = &buttonTemplate;
    Note(*generic.ButtonContainer, "Buttons that code adds at run time appear here.");

    BuildTabs(screen, {{"Rate", &rate.Owner()}, {"Cloud", &cloud.Owner()}, {"Generic", &generic.Owner()}});
}

} // namespace content

#include "ads/ad_button.h"
#include "ads/banner/banner_placement.h"
#include "content/content.h"
#include "content/widgets.h"
#include "debugpanels/advertisement_testing.h"
#include "debugpanels/cloud_save_testing.h"
#include "debugpanels/generic_testing.h"
#include "debugpanels/rate_testing.h"
#include "engine/ui/layout.h"
#include "rating/store_review.h"

#include <array>
#include <vector>

// The debug build's test panels: one page a panel, chosen by the tabs along the top. Each page has its switches,
// its buttons in a grid and its log, in that order from the top. Below the pages stand the pieces that no other
// screen shows, kept clear of the banner, and the banner's placeholder.

namespace content {
namespace {

// The pages end where the row of components begins once a banner is up.
constexpr float pageWidth = 520, pagesTop = 160, pageHeight = 578;
constexpr float buttonHeight = 52, toolbarHeight = 48, buttonsHeight = 300, gap = 12;
constexpr float logHeight = pageHeight - toolbarHeight - buttonsHeight - 2 * gap;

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
    // The grid places and sizes each button; the size given here only sets the label's, which a narrow cell takes
    // smaller on every button alike.
    const Place cell{{}, {pageWidth / static_cast<float>(columns), columns > 2 ? 40 : buttonHeight}};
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
        TouchButton(tab, [select, i] { select(i); });
    }
    select(0);
}

/// The buttons that only these panels show, in a row that keeps its distance from the banner's inner edge.
void BuildComponents(Object& screen, AdvertisementTesting& ads) {
    Object& row = Element(screen, "Components", {{0, 150}, {pageWidth, 72}, Anchor::bottom});
    // A tray under the buttons and their captions keeps them legible on the backdrop.
    Object& tray = Cover(row, "Tray");
    tray.GetRect()->SetOffsets({0, -36}, {0, 10});
    tray.GetRect()->ignoreLayout = true;
    Picture(tray, "ui/rounded", Palette::cream);
    auto& layout = row.Add<StackLayout>();
    layout.direction = StackLayout::Direction::LeftToRight;
    layout.spacing = 48;
    auto& anchor = row.Add<BannerAnchor>();
    anchor.canvas = screen.GetInParents<Canvas>();
    anchor.offset = 8;
    // The banner comes and goes with the ad page's buttons, so the row follows it.
    anchor.continuousUpdate = true;

    // It hides itself while no video is there to watch; its results go to the ad page's log.
    TrayButton(row, "AdButton", "video", "Video", Bind(ads, &AdvertisementTesting::TestRewarded)).Add<AdButton>();

    Object& testAction = TrayButton(row, "AdTestActionButton", "flask", "Ad test");
    auto& action = testAction.Add<AdvertisementTestAction>();
    testAction.Get<Button>()->clicked.Add(Bind(action, [&action] { action.ShowMediationTest(0); }));

    TrayButton(row, "LabCaveTestButton", "antenna", "Networks").Add<LabCaveTest>();

    Object& crossPromo = TrayButton(row, "CrosspromoButton", "games", "More games");
    crossPromo.Get<Button>()->clicked.Add(Bind(crossPromo.Add<CrosspromoButton>(), &CrosspromoButton::buttonAction));
}

/// A strip of the banner's height along the banner's edge, for a screen that has no banner. It keeps itself across
/// scene loads, so a second visit finds it already there.
void BuildBannerPlaceholder(Object& scene) {
    if (Scenes::Find("DumyBanner"))
        return;
    Object& root = scene.AddChild("DummyBanner");
    // Counted in pixels, as the banner's height is. It lies under the screen's buttons, which keep clear of a real
    // banner only, and over the backdrop.
    Canvas& canvas = MakeCanvas(root, SortOrder::screen - 1);
    canvas.scaler.mode = CanvasScaler::Mode::ConstantPixelSize;
    const float unit = CanvasScaler().PixelsPerUnit();

    const bool top = PelkoSettings::Load()->bannerPosition == BannerPosition::top;
    Object& strip = Element(root, "Strip", {{}, {0, 50 * unit}, top ? Anchor::top : Anchor::bottom});
    RectTransform& rect = *strip.GetRect();
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    rect.pivot.y = 0;
    Solid(strip, Palette::plum.WithAlpha(0.18f));
    Caption(Cover(strip, "Label"), "Banner", 18 * unit, Palette::cream);

    auto& placeholder = root.Add<DrawDummyBanner>();
    placeholder.bannerRectTransform = rect;
}

} // namespace

void BuildPanelsScene(Object& scene) {
    Object& background = scene.AddChild("Background");
    MakeCanvas(background, SortOrder::screen - 2);
    Backdrop(background, "backgrounds/menu");
    Object& screen = SafeCanvas(scene, "Canvas", SortOrder::screen);
    IconButton(screen, "BackButton", "back", {{44, -44}, {56, 56}, Anchor::topLeft}, [] { Scenes::Load("Menu"); });
    Heading(Element(screen, "Title", {{0, -44}, {300, 48}, Anchor::top}), "Test panels", 34);

    Object& pages = Element(screen, "Pages", {{0, -pagesTop - pageHeight / 2}, {pageWidth, pageHeight}, Anchor::top});

    auto& ads = Page<AdvertisementTesting>(pages, "AdsPanel");
    Actions(
        ads, 3,
        {{"TestInterstitial", "Interstitial", Bind(ads, &AdvertisementTesting::TestInterstitial)},
         {"TestLoadInterstitial", "Load interstitial", Bind(ads, &AdvertisementTesting::TestLoadInterstitial)},
         {"TestAutoInterstitial", "Auto interstitial", Bind(ads, &AdvertisementTesting::TestAutoInterstitial)},
         {"TestStopAutoInterstitial", "Stop auto", Bind(ads, &AdvertisementTesting::TestStopAutoInterstitial)},
         {"TestRewarded", "Rewarded", Bind(ads, &AdvertisementTesting::TestRewarded)},
         {"TestShowBanner", "Show banner", Bind(ads, &AdvertisementTesting::TestShowBanner)},
         {"TestHideBanner", "Hide banner", Bind(ads, &AdvertisementTesting::TestHideBanner)},
         {"TestLoadBanner", "Load banner", Bind(ads, &AdvertisementTesting::TestLoadBanner)},
         {"TestAdvertisementManagerStatus", "Ads status",
          Bind(ads, &AdvertisementTesting::TestAdvertisementManagerStatus)},
         {"ShowMediationTest", "Mediation test", Bind(ads, &AdvertisementTesting::ShowMediationTest)},
         {"LogData", "Ready × 4000", Bind(ads, &AdvertisementTesting::LogData)},
         {"LogData2", "Every frame", Bind(ads, &AdvertisementTesting::LogData2)},
         {"ResetAdvertisementManager", "Rebuild ads", Bind(ads, &AdvertisementTesting::ResetAdvertisementManager)}});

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

    BuildComponents(screen, ads);
    BuildTabs(
        screen,
        {{"Ads", &ads.Owner()}, {"Rate", &rate.Owner()}, {"Cloud", &cloud.Owner()}, {"Generic", &generic.Owner()}});
    BuildBannerPlaceholder(scene);
}

} // namespace content

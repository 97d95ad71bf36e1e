#include "content/content.h"
#include "content/widgets.h"
#include "engine/base/curve.h"
#include "startup/boot_loader.h"
#include "startup/logo_manager.h"
#include "startup/pelko_manager.h"
#include "ui/dialog_slot.h"

namespace content {
namespace {

/// Both scenes show the same picture, so the player sees one splash screen.
struct Splash {
    explicit Splash(Object& scene)
        : canvas(MakeCanvas(scene.AddChild("Canvas"), SortOrder::screen).Owner()),
          background(Backdrop(canvas, "backgrounds/logo")),
          logo(Picture(Element(canvas, "Logo", {{0, 30}, {320, 140}}), "logo/maker")),
          footer(Label(Element(canvas, "Footer", {{0, 90}, {480, 56}, Anchor::bottom}), "", 18, Palette::sand)) {}

    Object& canvas;
    Image& background;
    Image& logo;
    Text& footer;
};

void AnimateLogo(LogoManager& manager, Object& logo) {
    auto& event = logo.Add<AnimationEvent>();
    event.logoSound = manager.audioSource;
    manager.logoAnimator = logo.Add<Animator>();
    manager.logoAnimator->states = {{.name = "Wait", .seconds = 0.2f, .next = "Bounce"},
                                    {.name = "Bounce",
                                     .seconds = 0.5f,
                                     .pose = [&logo](float t) { logo.scale = Vec2(0.9f + 0.1f * Ease::OutBack(t)); },
                                     .onEnter = Bind(event, &AnimationEvent::PlayLogoSound)}};
}

/// The older driver of the logo scene serves the version label with its settings lookup, and its object is the one
/// under which dialogs open, so it outlives the scene as they do. The driver itself stands on an inactive child, where
/// it is never created or started: it takes none of its own steps, so the logo manager alone sets the store's secure
/// mode and the logo, and no overlays stand beside the framework's.
Ref<LogoSceneManager> PlaceOlderDriver(Object& scene) {
    if (const Ref<Object> placed = Scenes::Find(DialogSlot::hostName))
        return placed->GetInChildren<LogoSceneManager>();
    Object& host = scene.AddChild(std::string(DialogSlot::hostName));
    host.Add<KeepAcrossScenes>();
    Object& driver = host.AddChild("OlderDriver");
    driver.SetActive(false);
    return driver.Add<LogoSceneManager>();
}

} // namespace

void BuildBootScene(Object& scene) {
    const Splash splash(scene);
    auto& loader = scene.AddChild("BootLoader").Add<BootLoader>();
    loader.m_UpdateManagerPrefab = Template::Load("UpdateManager");
    loader.m_OnStatusUpdated.Add(
        Bind(splash.footer, [&label = splash.footer](std::string_view status) { label.text = status; }));
}

void BuildLogoScene(Object& scene) {
    const Splash splash(scene);
    splash.footer.Owner().Add<Version>().manager = PlaceOlderDriver(scene);

    Object& driver = scene.AddChild("LogoManager");
    auto& manager = driver.Add<LogoManager>();
    manager.backgroundImage = splash.background;
    manager.logoImage = splash.logo;
    manager.audioSource = driver.Add<AudioSource>();
    manager.m_PelkoManagerPrefab = Template::Load("Managers");
    AnimateLogo(manager, splash.logo.Owner());

    // On the way from the menu to the game this scene shows for one frame, which must not flash.
    if (PelkoManager::Instance()) {
        splash.background.sprite = Sprite::Load("backgrounds/menu");
        splash.logo.Owner().SetActive(false);
        splash.footer.Owner().SetActive(false);
    }
}

} // namespace content

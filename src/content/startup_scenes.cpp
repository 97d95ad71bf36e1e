#include "content/content.h"
#include "content/widgets.h"
#include "engine/base/curve.h"
#include "startup/boot_loader.h"
#include "startup/logo_manager.h"
#include "startup/pelko_manager.h"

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
    splash.footer.Owner().Add<Version>();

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

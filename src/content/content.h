#pragma once

#include "core/pelko.h"

#include <string>
#include <string_view>

/// The scenes and object templates: the only place where components are wired together.
namespace content {

using namespace Pelko;

/// Registers every template, event channel and scene. The settings refer to them by name, so they load after this.
void RegisterContent();

/// A template that is one module and nothing else.
template <class Module> void RegisterModule(std::string_view name) {
    Template::Register(name, [](Object& root) { root.Add<Module>(); });
}

void RegisterFramework();
/// The consent and analytics modules, and the channels between them.
void RegisterPrivacy();

/// The tray button that reopens the consent options, shown only where consent is required.
Object& ConsentButton(Object& tray);
/// Reports the screen to analytics when the scene starts.
void TagScreen(Object& scene, std::string screenName);
/// The rating prompts and the daily wheel, their dialogs, and the re-engagement modules.
void RegisterPrompts();
/// The menu tray's buttons for the daily wheel and for a mail to support.
Object& DailyTrayButton(Object& tray);
Object& SupportTrayButton(Object& tray);
/// The advertising module and what its interstitials need.
void RegisterAds();
/// The login and cloud-save modules, which the module list may hold; they idle once started.
void RegisterAccounts();

void BuildBootScene(Object& scene);
void BuildLogoScene(Object& scene);
void BuildGameScene(Object& scene);
/// Readies what the first frame of a round shows: its pictures, rasterised on the worker pool (of the backgrounds and
/// balls, those that the round's first draws will pick, and the sound icon of the stored switch), the balls' texture
/// and the faces of the HUD's texts.
void PrepareGameScene();
void BuildMenuScene(Object& scene);
void BuildPanelsScene(Object& scene);

} // namespace content

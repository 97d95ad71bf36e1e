#include "app/app.h"

#include "content/content.h"
#include "core/prefs/player_prefs.h"
#include "core/settings/field.h"
#include "core/settings/pelko_settings.h"
#include "services/local/local_services.h"
#include "startup/boot_loader.h"

namespace app {

namespace fs = std::filesystem;
using services::SimulatedDevice;

namespace {

void ReadRecord(auto& record, const fs::path& file, const Patch& patch = {}) {
    Json json = ReadJsonFile(file);
    if (patch.json == Json::object())
        return JsonNode(json, file.string()).Read(record);
    json.merge_patch(patch.json);
    JsonNode(json, fmt::format("{} over {}", patch.source, file.filename().string())).Read(record);
}

SimulatedDevice LoadDevice(const LaunchOptions& options) {
    SimulatedDevice device;
    ReadRecord(device, options.installFolder / "devices/default.json", options.device);
    return device;
}

/// The framework's settings, of which a launch also needs the module list and a scene to go on to from the logo:
/// without either, the start-up would stay there for good.
struct LaunchSettings {
    Pelko::PelkoSettings& settings;

    void Read(Fields& fields) {
        settings.Read(fields);
        fields.Require(static_cast<bool>(settings.Managers), "Managers", "expected the module list");
        // The boot and the logo lead back to the logo, so only a later scene ends the start-up.
        fields.Require(Scenes::IndexOf(settings.sceneToLoad) > Pelko::BootLoader::logoSceneIndex, "sceneToLoad",
                       "expected the name of a game scene");
    }
};

/// `Record` reads the asset, and may check more than its fields.
template <class Settings, class Record = Settings&> void LoadSettings(const Patch& patch = {}) {
    Record record{Resources::Add<Settings>(Settings::resourceName)};
    ReadRecord(record, AssetPath("resources", Settings::resourceName, "json"), patch);
}

EngineConfig Configure(const LaunchOptions& options, const Manifest& manifest, const SimulatedDevice& device) {
    const fs::path assets = options.installFolder / "assets";
    return {.app = {.productName = manifest.productName,
                    .version = manifest.version,
                    .identifier = manifest.identifier,
                    .isDebugBuild = options.debug,
                    .assetFolder = assets,
                    .packagedData = assets / "data",
                    .dataFolder = options.dataFolder},
            .device = device.facts,
            .screen = device.screen,
            .seed = options.seed,
            .simulatedStart = options.simulatedStart,
            .logSink = options.logSink};
}

} // namespace

Manifest Manifest::Load(const fs::path& installFolder) {
    Manifest manifest;
    ReadRecord(manifest, installFolder / "assets/app.json");
    return manifest;
}

void Manifest::Read(Fields& fields) {
    PELKO_FIELD(productName);
    PELKO_FIELD(version);
    PELKO_FIELD(identifier);
    PELKO_FIELD(storeKeyText);
    // Counted as the store's key takes them: a character that is not ASCII is one, however many bytes it has.
    fields.Require(CharacterCount(storeKeyText) == 4, "storeKeyText", "expected four characters");
}

App::App(const LaunchOptions& options) : App(options, Manifest::Load(options.installFolder), LoadDevice(options)) {}

App::App(const LaunchOptions& options, const Manifest& manifest, const SimulatedDevice& device)
    : _engine(Configure(options, manifest, device)),
      _surroundings(new services::Surroundings{device, services::Journal(options.dataFolder / "services.jsonl"),
                                               services::Courier(options.servicePace, !options.simulatedStart),
                                               !options.simulatedStart}) {
    services::InstallLocalServices(_surroundings);
    *Ostrel::PlayerPrefs::keyText = manifest.storeKeyText;
    content::RegisterContent();
    LoadSettings<Pelko::PelkoSettings, LaunchSettings>(options.settings);
    LoadSettings<Pelko::DailyWheelSettings>();
    Scenes::Load(0);
}

App::~App() {
    _engine.Quit();
    // No callback may be under way on the services' thread while the scenes are torn down.
    _surroundings->courier.Stop();
}

int App::Finish() {
    _engine.Quit();
    if (Application::Failure())
        throw DataError(*Application::Failure());
    return Application::ExitCode();
}

} // namespace app

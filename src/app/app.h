#pragma once

#include "engine/assets/json.h"
#include "engine/engine.h"
#include "services/local/stand_in.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

using namespace engine;

/// A JSON merge patch, and what to call it in a complaint.
struct Patch {
    Json json = Json::object();
    std::string source = "a patch";
};

struct LaunchOptions {
    /// Holds `assets/` and `devices/`.
    std::filesystem::path installFolder;
    std::filesystem::path dataFolder;
    Patch settings;
    Patch device;
    bool debug = false;
    std::uint32_t seed = 0;
    /// With a date the clock is simulated, and no link leaves the app.
    std::optional<DateTime> simulatedStart;
    services::Courier::Pace servicePace = services::Courier::Pace::Lockstep;
    Log::Sink logSink;
};

/// `assets/app.json`.
struct Manifest {
    std::string productName;
    std::string version;
    std::string identifier;
    std::string storeKeyText;

    static Manifest Load(const std::filesystem::path& installFolder);
    void Read(Fields& fields);
};

/// One launch of the game: engine, services and content put together, with the boot scene due at the first frame.
class App {
public:
    /// Throws `DataError` on a missing or malformed file.
    explicit App(const LaunchOptions& options);
    ~App();

    Engine& GetEngine() { return _engine; }
    services::SimulatedDevice& Device() { return _surroundings->device; }

    /// Raises the quit notice and answers the exit code. Throws when a bad asset ended the run.
    int Finish();

private:
    App(const LaunchOptions& options, const Manifest& manifest, const services::SimulatedDevice& device);

    Engine _engine;
    std::shared_ptr<services::Surroundings> _surroundings;
};

} // namespace app

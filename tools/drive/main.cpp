#include "app/command_line.h"
#include "drive/script.h"
#include "engine/system/files.h"

#include <csignal>
#include <iostream>
#include <iterator>

namespace {

std::string ReadScript(const std::string& file) {
    return file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : engine::Files::Read(file);
}

/// While it lives, SIGINT and SIGTERM are a normal quit, as they are with a window.
struct QuitOnSignals {
    QuitOnSignals() {
        Handle([](int) { engine::Application::Quit(); });
    }
    ~QuitOnSignals() { Handle(SIG_DFL); }

    static void Handle(void (*handler)(int)) {
        std::signal(SIGINT, handler);
        std::signal(SIGTERM, handler);
    }
};

} // namespace

int main(int argc, char** argv) {
    return app::Main(app::Program::Driver, argc, argv, [](const app::CommandLine& commandLine) {
        const drive::Script script(ReadScript(commandLine.script));
        app::LaunchOptions launch = commandLine.launch;
        // The standard output carries the script's `state` lines alone, so the console's lines join the log.
        launch.logSink = [](engine::LogLevel level, std::string_view line) { engine::Log::Print(level, line, stderr); };
        app::App game(launch);
        const QuitOnSignals quitOnSignals;
        drive::Driver driver(game.GetEngine());
        // The first frame only opens the boot scene.
        driver.Frames();
        script.Run(driver);
        return game.Finish();
    });
}

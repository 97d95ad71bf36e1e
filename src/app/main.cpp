/*
 * Runs the windowed game: App from the parsed options, then the window, the engine's run and
 * Finish's exit code.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    return app::Main(app::Program::Game, argc, argv, [](const app::CommandLine& commandLine) {
        app::App game(commandLine.launch);
        game.GetEngine().OpenWindow(*engine::Sprite::Load("icon"));
        game.GetEngine().Run();
        return game.Finish();
    });
}

#pragma once

#include "app/app.h"

#include <functional>
#include <string>

namespace app {

/// The folder that holds `assets/` and `devices/`: beside an installed program, or the source tree.
std::filesystem::path FindInstallFolder();

enum class Program { Game, Driver };

struct CommandLine {
    LaunchOptions launch;
    /// The driver's script; "-" is the standard input.
    std::string script;
};

/// A program's whole `main`. It answers --help and --version itself, and turns a bad option, or an exception from
/// `run`, into one line on the standard error and a non-zero exit code.
int Main(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run);

} // namespace app

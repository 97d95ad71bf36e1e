#pragma once

#include "app/process.h"
#include "drive/temporary_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The programs built beside the tests.
std::filesystem::path BuiltProgram(std::string_view name);

/// The environment of a game that opens its window on this X display, or finds none. The desktop's own libraries
/// (D-Bus, the GL driver) keep some memory to the end of the process, which the leak check of a sanitized build
/// would count against the game.
std::map<std::string, std::optional<std::string>> OnDisplay(std::optional<std::string> display);

/// Whether a program can be found on the PATH.
bool IsInstalled(std::string_view program);

using drive::TemporaryFolder;

/// A copy of a program installed beside links to the real assets and devices, of which one file may be damaged
/// or missing.
class Installation {
public:
    explicit Installation(std::string_view program);

    /// A path under the installation, such as "assets/app.json".
    void Damage(const std::filesystem::path& file, std::string_view content);
    void Remove(const std::filesystem::path& file);

    std::filesystem::path Program() const { return _folder / "bin" / _program; }

private:
    /// Makes the path a real folder down to the file, with links to everything beside it.
    void Unlink(const std::filesystem::path& file);

    TemporaryFolder _folder;
    std::string _program;
};

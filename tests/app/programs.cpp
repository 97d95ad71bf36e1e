/*
 * Finds the built programs and lays out throwaway installations of them for the tests. An
 * installation copies its program but only links the asset and device folders. Damage and Remove
 * therefore both go through Unlink, which turns the links on the way to a file into real folders,
 * so the source tree stays untouched.
 */
#include "app/programs.h"

#include "app/command_line.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path BuiltProgram(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

std::map<std::string, std::optional<std::string>> OnDisplay(std::optional<std::string> display) {
    return {{"DISPLAY", std::move(display)}, {"WAYLAND_DISPLAY", std::nullopt}, {"ASAN_OPTIONS", "detect_leaks=0"}};
}

bool IsInstalled(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const std::string_view folder = rest.substr(0, rest.find(':'));
        std::error_code ignored;
        if (!folder.empty() && fs::exists(fs::path(folder) / program, ignored))
            return true;
        // Drops the folder and its colon: "/usr/bin:/bin" loses 9 characters and leaves "/bin".
        // The last folder has no colon after it, so the minimum keeps the count within the text.
        rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
    }
    return false;
}

Installation::Installation(std::string_view program) : _program(program) {
    fs::create_directories(_folder / "bin");
    fs::copy_file(BuiltProgram(program), Program());
    const fs::path source = app::FindInstallFolder();
    for (const char* folder : {"assets", "devices"})
        fs::create_directory_symlink(source / folder, _folder / folder);
}

void Installation::Damage(const fs::path& file, std::string_view content) {
    // Written without this, the content would go through the link into the real file.
    Unlink(file);
    _folder.Write(file, content);
}

void Installation::Remove(const fs::path& file) {
    Unlink(file);
}

void Installation::Unlink(const fs::path& file) {
    fs::path real = _folder.Path();
    // For "assets/app.json", the "assets" link becomes a real folder holding a link to each entry
    // of its target. Then the "app.json" link is itself removed, which leaves the name free.
    for (const fs::path& part : file) {
        const fs::path place = real / part;
        if (!fs::is_symlink(place)) {
            real = place;
            continue;
        }
        const fs::path target = fs::read_symlink(place);
        fs::remove(place);
        if (fs::is_directory(target)) {
            fs::create_directory(place);
            for (const fs::directory_entry& entry : fs::directory_iterator(target))
                fs::create_symlink(entry.path(), place / entry.path().filename());
        }
        real = place;
    }
}

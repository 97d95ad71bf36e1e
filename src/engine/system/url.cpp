#include "engine/system/url.h"

#include "engine/async/waits.h"
#include "engine/system/log.h"

#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine::Url {
namespace {

// Without a scheme the desktop's opener would take the text for an option or a local file.
bool HasScheme(std::string_view link) {
    const std::size_t colon = link.find(':');
    return colon != link.npos && std::isalpha(static_cast<unsigned char>(link.front())) && link.find('/') > colon;
}

// The desktop's opener, with nothing of ours to read and its own output dropped. A link that it cannot open becomes one
// error of our log, so that a player whose click opened nothing sees why, even with the log off.
constexpr const char* opener = "xdg-open";

// Its answer for a link that no program of the desktop takes.
constexpr int noProgram = 3;

// Reaps the opener once it ends, a frame at a time, as a program it starts may keep it waiting.
Task<> ReportFailure(std::string link, pid_t child) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
        const NextFrame next;
        co_await next;
    }
    if (ended < 0 || !WIFEXITED(status))
        Log::Error("Cannot open {}: {} did not finish", link, opener);
    else if (WEXITSTATUS(status) == noProgram)
        Log::Error("Cannot open {}: no program of the desktop opens it", link);
    else if (WEXITSTATUS(status) != 0)
        Log::Error("Cannot open {}: {} failed with {}", link, opener, WEXITSTATUS(status));
}

} // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'))
            escaped += static_cast<char>(c);
        else
            escaped += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
    return escaped;
}

void Open(const std::string& link) {
    if (!HasScheme(link)) {
        Log::Warning("Not a link: \"{}\"", link);
        return;
    }
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(opener), const_cast<char*>(link.c_str()), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener, &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0)
        Log::Error("Cannot open {}: {} cannot start: {}", link, opener, std::strerror(error));
    else
        ReportFailure(link, child);
}

} // namespace engine::Url

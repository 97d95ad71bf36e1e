/*
 * Runs a child process with its three standard streams on pipes and gathers what it prints. The
 * constructor starts it, writes the whole input and closes that pipe; the waiting methods and
 * Finish then pull output through ReadSome into _outcome. Finish comes last, since it reaps the
 * child and gives up _pid; without it, the destructor kills and reaps.
 */
#include "app/process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// Close-on-exec leaves the child only the copies made by dup2. Otherwise it would inherit the
// write end of its own input and never see that input end.
std::array<int, 2> NewPipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    return ends;
}

// Drops each inherited variable named in changes, then adds those with a value: DISPLAY with
// ":65000" becomes "DISPLAY=:65000", and with nullopt it is absent.
std::vector<std::string> ChangedEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (!changes.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + '=' + *value);
    return variables;
}

// The pointers lead into texts, which must stay alive and unchanged while they are used; the null
// ends the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(const std::filesystem::path& program, const Options& options) {
    const auto input = NewPipe(), output = NewPipe(), errors = NewPipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);

    std::vector<std::string> arguments{program.string()};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> environment = ChangedEnvironment(options.environment);
    const int failure = posix_spawn(&_pid, program.c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends, or reading would never reach the end of the output.
    for (const int end : {input[0], output[1], errors[1]})
        close(end);
    _output = output[0];
    _errors = errors[0];
    if (failure != 0) {
        close(input[1]);
        throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(failure));
    }

    // A program that stops reading early must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    // A write may take only part of the text, so the rest is offered again; an error ends the
    // loop.
    for (std::string_view rest = options.input; !rest.empty();) {
        const ssize_t written = write(input[1], rest.data(), rest.size());
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    close(input[1]);
}

Process::~Process() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    for (const int stream : {_output, _errors})
        if (stream >= 0)
            close(stream);
}

// Returns false only once both streams are closed. A closed one is -1, which poll ignores, so the
// other can still be awaited.
bool Process::ReadSome() {
    std::array<pollfd, 2> streams{{{_output, POLLIN, 0}, {_errors, POLLIN, 0}}};
    if (_output < 0 && _errors < 0)
        return false;
    // An interrupted poll leaves revents at zero, so nothing is read and the caller simply tries
    // again.
    if (poll(streams.data(), streams.size(), -1) < 0 && errno != EINTR)
        throw std::runtime_error(std::string("cannot read the program's output: ") + std::strerror(errno));
    for (auto [stream, text] : {std::pair{&_output, &_outcome.output}, std::pair{&_errors, &_outcome.errors}}) {
        const pollfd& polled = streams[stream == &_output ? 0 : 1];
        // A hang-up can arrive without POLLIN; the read then returns 0 and the stream is closed.
        if (*stream < 0 || !(polled.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        std::array<char, 4096> block;
        const ssize_t count = read(*stream, block.data(), block.size());
        if (count > 0) {
            text->append(block.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            close(*stream);
            *stream = -1;
        }
    }
    return true;
}

// Searches all text gathered so far, so a match split over two reads, or printed before the call,
// is found.
bool Process::AwaitPrinted(std::string_view text) {
    while (_outcome.output.find(text) == std::string::npos && _outcome.errors.find(text) == std::string::npos)
        if (!ReadSome())
            return false;
    return true;
}

bool Process::AwaitOutput(std::string_view text) {
    while (_outcome.output.find(text) == std::string::npos)
        if (!ReadSome())
            return false;
    return true;
}

void Process::Signal(int signal) const {
    kill(_pid, signal);
}

Outcome Process::Finish() {
    // Drained before waiting, because a child blocked on a full pipe would never exit.
    while (ReadSome()) {
    }
    int status = 0;
    // Setting _pid to -1 keeps the destructor from killing or reaping again.
    waitpid(std::exchange(_pid, -1), &status, 0);
    if (WIFEXITED(status))
        _outcome.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        _outcome.signal = WTERMSIG(status);
    return _outcome;
}

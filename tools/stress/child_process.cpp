/*
 * Starts a program, collects its standard output through a pipe and reaps it exactly once. `Fill`
 * moves bytes from the pipe to a buffer, and the two readers cut whole lines from that buffer.
 * `Wait` stores the exit status, and that stored status tells `Kill` and the destructor that the
 * process is gone.
 */
#include "stress/child_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stress {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of any program started later. The copy that dup2 makes as
    // the child's standard output does not inherit the flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot open a pipe to a child process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While we held a writing end ourselves, the pipe would never report its end and `ReadLine`
    // would wait forever.
    close(pipeEnds[1]);
    _output = pipeEnds[0];
    if (error != 0) {
        // The destructor does not run when a constructor throws.
        close(_output);
        throw std::runtime_error("cannot start " + program.string());
    }
}

ChildProcess::~ChildProcess() {
    if (!_status)
        Kill();
    close(_output);
}

bool ChildProcess::Fill(bool wait) {
    pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, wait ? -1 : 0) <= 0)
        return false;
    char block[4096];
    const ssize_t count = read(_output, block, sizeof block);
    if (count <= 0)
        return false;
    _buffered.append(block, static_cast<std::size_t>(count));
    return true;
}

std::optional<std::string> ChildProcess::ReadLine() {
    for (;;) {
        if (const std::size_t end = _buffered.find('\n'); end != std::string::npos) {
            std::string line = _buffered.substr(0, end);
            _buffered.erase(0, end + 1);
            return line;
        }
        // At the end of the output, a last line without a newline stays in the buffer and is not
        // returned.
        if (!Fill(true))
            return std::nullopt;
    }
}

std::vector<std::string> ChildProcess::ReadWaitingLines() {
    while (Fill(false)) {
    }
    std::vector<std::string> lines;
    for (std::size_t end; (end = _buffered.find('\n')) != std::string::npos; _buffered.erase(0, end + 1))
        lines.push_back(_buffered.substr(0, end));
    return lines;
}

void ChildProcess::Kill() {
    if (!_status) {
        kill(_pid, SIGKILL);
        Wait();
    }
}

int ChildProcess::Wait() {
    // A process can be reaped only once, so later calls answer from the stored status.
    if (_status)
        return *_status;
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A process ended by SIGKILL, signal 9, gives 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *_status;
}

} // namespace stress

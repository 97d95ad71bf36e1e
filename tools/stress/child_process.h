#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace stress {

/// Another program, started with its standard output on a pipe to us. It is killed if it still runs when this goes.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line it writes; none once it has closed its output.
    std::optional<std::string> ReadLine();
    /// Every whole line that it has written so far, without waiting for more.
    std::vector<std::string> ReadWaitingLines();

    /// Ends it at once, as the system ends a process that it must.
    void Kill();
    /// Its exit status, or 128 and the signal that ended it.
    int Wait();

private:
    bool Fill(bool wait);

    pid_t _pid = -1;
    int _output = -1;
    std::string _buffered;
    std::optional<int> _status;
};

} // namespace stress

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

/// How a program ended, and what it printed.
struct Outcome {
    /// -1 when a signal ended it.
    int exitCode = -1;
    int signal = 0;
    std::string output;
    std::string errors;
};

/// A program started as a player or a script would, with its own environment and standard streams. It is killed
/// if it still runs when this ends.
class Process {
public:
    struct Options {
        std::vector<std::string> arguments = {};
        /// Added to the environment of the tests; a value of none removes the variable.
        std::map<std::string, std::optional<std::string>> environment = {};
        /// Written to its standard input, which is then closed.
        std::string input = {};
    };

    Process(const std::filesystem::path& program, const Options& options);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Runs it to its end.
    static Outcome Run(const std::filesystem::path& program, const Options& options) {
        return Process(program, options).Finish();
    }

    /// Reads its output until the text appears in either stream; false when it ended first.
    bool AwaitPrinted(std::string_view text);
    /// The same for its standard output alone.
    bool AwaitOutput(std::string_view text);
    /// What it has printed so far.
    const std::string& Output() const { return _outcome.output; }
    const std::string& Errors() const { return _outcome.errors; }
    void Signal(int signal) const;
    Outcome Finish();

private:
    /// Reads what is there, waiting for something; false once both streams are closed.
    bool ReadSome();

    pid_t _pid = -1;
    int _output = -1;
    int _errors = -1;
    Outcome _outcome;
};

/*
 * Turns a script into a list of steps, one for each line that holds a command, and plays them on a
 * Driver. The constructor parses the whole text first, so a mistake in the last line is reported
 * before the first step runs. Words hands out a line piece by piece, ParseCommand checks the
 * arguments and binds them into a Step, and AtLine puts the line number on errors from parsing and
 * running alike.
 */
#include "drive/script.h"

#include "engine/base/text.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace drive {
namespace {

using Step = std::function<void(Driver&)>;

// Also bounds frame-time, where it counts milliseconds: 1e7 there is a frame of 10000 s.
constexpr double longestWait = 1e7;

/// The words of a line, taken one by one.
class Words {
public:
    // Holds a view, so the line must outlive this object. The rest is kept trimmed, so a word
    // starts at its first character and IsEmpty is true when only blanks remain.
    explicit Words(std::string_view line) : _rest(Trim(line)) {}

    bool IsEmpty() const { return _rest.empty(); }

    std::string Next(std::string_view what) { return Take(_rest.substr(0, _rest.find_first_of(" \t")), what); }
    /// All that is left, for names that hold blanks.
    std::string Rest(std::string_view what) { return Take(_rest, what); }

    template <class Number> Number NextNumber(std::string_view what, Number min, Number max) {
        const std::string word = Next(what);
        const auto number = ParseNumber<Number>(word);
        // Both bounds are allowed. Written as a negated test so that a NaN, which fails every
        // comparison, is refused too.
        if (!number || !(*number >= min && *number <= max))
            throw DriveError(fmt::format("expected {} from {} to {}, not \"{}\"", what, min, max, word));
        return *number;
    }

private:
    // The word must be the front of the rest, as its length alone decides how much is cut off.
    std::string Take(std::string_view word, std::string_view what) {
        if (word.empty())
            throw DriveError(fmt::format("expected {}", what));
        _rest = Trim(_rest.substr(word.size()));
        return std::string(word);
    }

    std::string_view _rest;
};

// The arguments are copied into the step, so names stay alive for the driver's string_view
// parameters long after the line is gone.
template <class... Params> Step Call(void (Driver::*step)(Params...), auto... args) {
    return [=](Driver& driver) { (driver.*step)(args...); };
}

Step ParseUntil(Words& words) {
    const std::string kind = words.Next("\"scene\" or \"object\"");
    if (kind != "scene" && kind != "object")
        throw DriveError(fmt::format("expected \"scene\" or \"object\", not \"{}\"", kind));
    return Call(kind == "scene" ? &Driver::UntilScene : &Driver::UntilObject, words.Rest("a name"));
}

Step ParseCommand(Words& words) {
    const auto seconds = [&] { return words.NextNumber("seconds", 0.0, longestWait); };
    const auto pixels = [&] { return words.NextNumber("pixels", 1, Screen::longestSide); };

    const std::string command = words.Next("a command");
    if (command == "wait")
        return Call(&Driver::Wait, seconds());
    if (command == "until")
        return ParseUntil(words);
    if (command == "tap")
        return Call(&Driver::Tap, words.Rest("a name"));
    if (command == "hold") {
        // A single word, unlike the name for tap, because the seconds follow it. It is read in its
        // own statement, since the order in which call arguments are evaluated is not fixed.
        const std::string name = words.Next("a name");
        return Call(&Driver::Hold, name, seconds());
    }
    if (command == "touches")
        return Call(&Driver::Touches, words.NextNumber("fingers", 0, 10));
    if (command == "key") {
        const std::string key = words.Rest("a key");
        if (!Input::IsKeyName(key))
            throw DriveError(fmt::format("unknown key \"{}\"", key));
        return Call(&Driver::Key, key);
    }
    if (command == "drop")
        return Call(&Driver::Drop, words.NextNumber("a world x", -100.0f, 100.0f));
    if (command == "ball") {
        const int number = words.NextNumber("a ball's number", 2, 2048);
        const float x = words.NextNumber("a world x", -100.0f, 100.0f);
        return Call(&Driver::PutBall, number, Vec2(x, words.NextNumber("a world y", -100.0f, 100.0f)));
    }
    // Braces evaluate from left to right, so the first number in the line fills the first member.
    if (command == "resize")
        return Call(&Driver::Resize, Size{pixels(), pixels()});
    // 20 becomes 0.02 s. 0 is accepted, but a later wait of more than 0 s then fails.
    if (command == "frame-time")
        return Call(&Driver::SetFrameSeconds, words.NextNumber("milliseconds", 0.0, longestWait) / 1000);
    if (command == "low-memory")
        return &Driver::LowMemory;
    if (command == "pause")
        return &Driver::Pause;
    if (command == "shot")
        return [file = words.Rest("a file")](Driver& driver) { driver.Screenshot().SavePng(file); };
    if (command == "state")
        return [](Driver&) {
            // Flushed at once, so that a reader on a pipe gets the line now and a later kill,
            // which flushes nothing, cannot lose it.
            fmt::print(stdout, "{}\n", JsonText(Driver::State()));
            std::fflush(stdout);
        };
    // Ends the process on the spot, with no destructors or exit handlers run, yet with a status of
    // success.
    if (command == "kill")
        return [](Driver&) { std::_Exit(EXIT_SUCCESS); };
    throw DriveError(fmt::format("unknown command \"{}\"", command));
}

void AtLine(int line, auto&& act) {
    try {
        act();
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("line {}: {}", line, error.what()));
    }
}

} // namespace

Script::Script(std::string_view text) {
    int number = 0;
    for (const std::string& line : Split(text, "\n")) {
        // A # starts a comment wherever it stands, so no name can contain one.
        Words words(std::string_view(line).substr(0, line.find('#')));
        // Counted before empty lines are skipped, so that the numbers in errors match the script's
        // own lines.
        ++number;
        if (words.IsEmpty())
            continue;
        AtLine(number, [&] {
            // Whatever the command did not take is an error: "wait 2 3" is refused for its "3".
            _commands.push_back({number, ParseCommand(words)});
            if (!words.IsEmpty())
                throw DriveError(fmt::format("unexpected \"{}\"", words.Rest("")));
        });
    }
}

// Once the application is quitting, the remaining steps are passed over without an error.
void Script::Run(Driver& driver) const {
    for (const Command& command : _commands)
        if (!Application::IsQuitting())
            AtLine(command.line, [&] { command.run(driver); });
}

} // namespace drive

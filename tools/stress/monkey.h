#pragma once

#include <cstdint>

namespace stress {

struct MonkeyOptions {
    double hours = 10;
    std::uint32_t seed = 1;
};

/// Plays on a simulated clock as a careless player on a troubled phone would, relaunching now and then, and checks
/// after every step that no exception got loose, that the screen always offers a way on, and that the round's
/// outside count is the number of balls outside. Answers the number of broken rules.
int RunMonkey(const MonkeyOptions& options);

} // namespace stress

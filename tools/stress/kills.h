#pragma once

#include <cstdint>
#include <filesystem>

namespace stress {

struct KillsOptions {
    int count = 1000;
    std::uint32_t seed = 1;
    /// Kills fall at random within this long after the saving has begun.
    double windowMilliseconds = 40;
};

/// Kills a process that saves both stores over and over, at random moments, and after each kill checks that both
/// load whole, with the old generation or the new. Answers the number of kills whose stores did not.
int RunKills(const std::filesystem::path& self, const KillsOptions& options);

/// The process that is killed: saves generation after generation into the data folder, and says each on the
/// standard output once it is on the disk.
int SaveForever(const std::filesystem::path& dataFolder, int firstGeneration);

} // namespace stress

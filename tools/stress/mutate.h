#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace stress {

struct MutateOptions {
    int count = 100'000;
    std::uint32_t seed = 1;
    int jobs = 8;
    /// Runs this one case alone, and says what it did.
    std::optional<int> only;
};

/// Damages the stores, prefs.json, the settings and the string table in many ways, one case a launch, and checks that
/// each launch ends in a clear error or a sound recovery. Answers the number of cases that did neither.
int RunMutations(const std::filesystem::path& self, const MutateOptions& options);

/// Runs the cases from `first` up to `end` and says on the standard output which it begins and which fail.
int MutateWorker(std::uint32_t seed, int first, int end, bool verbose);

} // namespace stress

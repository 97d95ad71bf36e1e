#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pelko {

// The leaderboard's replies, in the backend's own short field names. The client reads none of them yet.

struct BEMScore {
    std::int32_t l = 0;
    std::int32_t s = 0;
    std::int32_t x = 0;
};

struct BEMScoresResponse {
    std::vector<BEMScore> result;
};

struct BEMBestScore {
    std::string p;
    std::string f;
    std::string n;
    std::int32_t s = 0;

    std::int32_t Score() const { return s; }
};

struct BEMBestScoreResponse {
    std::vector<BEMBestScore> result;
};

} // namespace Pelko

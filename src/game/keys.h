#pragma once

#include <string_view>

/// The game's stored keys, in the engine's preferences. Their spelling is what players' phones hold.
namespace Pelko::Keys {
inline constexpr std::string_view level = "CurretLevel", highScore = "HightScore", soundEnable = "SoundEnable",
                                  levelNo = "LevelNo", reachScore = "ReachScore";
}

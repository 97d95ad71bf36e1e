#pragma once

#include "engine/base/run_local.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Every function throws `IoError`, with the path and the cause.
namespace engine::Files {

std::string Read(const std::filesystem::path& file);

/// Replaces the file in one step, making its folder if need be. After any failure, or a kill at any moment,
/// the file holds either all of its old content or all of the new.
void Write(const std::filesystem::path& file, std::string_view content);

/// A file that is not there counts as removed.
void Remove(const std::filesystem::path& file);

/// Renames a damaged file to a free name ending in ".damaged", so that it is neither read nor overwritten.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Never throws: what cannot be looked at is not there.
bool Exists(const std::filesystem::path& file);

enum class Step { Create, Write, Flush, Rename, Remove };

/// Heard before each step that changes the disk. Throwing from it fails that step, as a full disk would.
inline RunLocal<std::function<void(Step)>> beforeStep;

} // namespace engine::Files

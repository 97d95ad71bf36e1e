#pragma once

#include <filesystem>
#include <string_view>

namespace drive {

/// Makes a new, empty folder under the system's temporary folder, for a launch's data or a test's files. Throws
/// `engine::IoError`.
std::filesystem::path NewTemporaryFolder();

/// A folder of its own, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(NewTemporaryFolder()) {}
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    /// Writes a file, making its folder.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

} // namespace drive

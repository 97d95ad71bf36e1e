/*
 * Creates a uniquely named folder with mkdtemp and deletes it again, with its contents, when the
 * owning object is destroyed.
 */
#include "drive/temporary_folder.h"

#include "engine/base/errors.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace drive {

std::filesystem::path NewTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "doubledrop-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw engine::IoError("cannot create " + pattern);
    // mkdtemp has replaced the X's in place, so the pattern now holds the real name.
    return pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports failure instead of throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace drive

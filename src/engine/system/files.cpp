/*
 * Reads whole files and replaces them by way of a temporary sibling: Write fills and syncs the
 * copy, then renames it over the target. Each step first passes through Begin, where a hook may
 * throw, and Require then turns a failed call into an IoError. Stream closes the file on each way
 * out.
 */
#include "engine/system/files.h"

#include "engine/base/errors.h"
#include "engine/base/handle.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fmt/core.h>
#include <unistd.h>

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

void Close(std::FILE* stream) {
    std::fclose(stream);
}

using Stream = Handle<std::FILE, Close>;

// The cause comes from errno, so nothing that may change it can stand between the failing call and
// this check.
void Require(bool succeeded, std::string_view action, const fs::path& file) {
    if (!succeeded)
        throw IoError(fmt::format("cannot {} {}: {}", action, file.string(), std::generic_category().message(errno)));
}

void Begin(Step step) {
    if (*beforeStep)
        (*beforeStep)(step);
}

void WriteToDisk(const fs::path& file, std::string_view content) {
    Begin(Step::Create);
    const Stream stream(std::fopen(file.c_str(), "wbe"));
    Require(stream != nullptr, "create", file);
    Begin(Step::Write);
    // fwrite returns 0 for an empty block, which would pass for a failure.
    Require(content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1, "write", file);
    Begin(Step::Flush);
    // Syncing before the rename keeps the new name from reaching the disk ahead of its content.
    Require(std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0, "write", file);
}

} // namespace

std::string Read(const fs::path& file) {
    const Stream stream(std::fopen(file.c_str(), "rbe"));
    Require(stream != nullptr, "read", file);
    std::string content;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get()))
        content.append(block.data(), count);
    // fread returns 0 both at the end and on an error; only this tells them apart.
    Require(!std::ferror(stream.get()), "read", file);
    return content;
}

void Write(const fs::path& file, std::string_view content) {
    std::error_code ignored;
    // If the folder cannot be made, creating the temporary file fails and reports it.
    fs::create_directories(file.parent_path(), ignored);
    const fs::path temporary = file.string() + ".tmp";
    try {
        WriteToDisk(temporary, content);
        Begin(Step::Rename);
        Require(std::rename(temporary.c_str(), file.c_str()) == 0, "replace", file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void Remove(const fs::path& file) {
    Begin(Step::Remove);
    Require(unlink(file.c_str()) == 0 || errno == ENOENT, "remove", file);
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.2.damaged", "a.json.3.damaged"
    // and so on.
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.{}.damaged", file.string(), number);
    Require(std::rename(file.c_str(), aside.c_str()) == 0, "set aside", file);
    return aside;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

} // namespace engine::Files

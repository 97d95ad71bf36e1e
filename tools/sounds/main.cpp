/*
 * Renders the tunes and the effects and writes each as an Ogg file into the folder named on the
 * command line. The exit code is 0 on success, 1 when an exception is caught and 2 for wrong
 * usage.
 */
#include "arranger.h"
#include "effects.h"
#include "ogg_writer.h"
#include "tunes.h"

#include <exception>
#include <iostream>
#include <string>

namespace sounds {
namespace {

void WriteAll(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);

    int number = 0;
    for (const Tune& tune : Tunes()) {
        // Numbers follow the order of Tunes(), starting at music_1.ogg, so reordering the tunes
        // renames the music.
        WriteOgg(directory / ("music_" + std::to_string(++number) + ".ogg"), Arrange(tune));
    }

    // The braces make a list of one channel, so effects are mono.
    WriteOgg(directory / "spawn.ogg", {SpawnEffect()});
    WriteOgg(directory / "shot.ogg", {ShotEffect()});
    WriteOgg(directory / "merge.ogg", {MergeEffect()});
    WriteOgg(directory / "merge_2048.ogg", {WinEffect()});
    WriteOgg(directory / "lose.ogg", {LoseEffect()});
    WriteOgg(directory / "logo.ogg", {LogoEffect()});
}

} // namespace
} // namespace sounds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: doubledrop-sounds OUTPUT_DIR\n";
        return 2;
    }
    try {
        sounds::WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "doubledrop-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

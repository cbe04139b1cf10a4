// Synthesises the sounds and tunes of the manifest into RESOURCE_DIR/iphonehd as MP3 files.
//
//   yugemi_gen_sounds MANIFEST RESOURCE_DIR
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tools/common/Manifest.h"
#include "tools/sounds/Cues.h"
#include "tools/sounds/Mp3Encoder.h"

namespace {

constexpr int kEffectKbps = 96;
constexpr int kMusicKbps = 128;

}  // namespace

// Returns 2 for wrong usage, 1 when the manifest has errors or a sound failed, and 0 when
// everything was written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MANIFEST RESOURCE_DIR\n", argv[0]);
        return 2;
    }
    ManifestResult manifest = Manifest::readFile(argv[1]);
    for (const auto& error : manifest.errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!manifest.ok()) return 1;
    std::string dir = std::string(argv[2]) + "/iphonehd";
    // mkdir creates one level at a time, so the parent must come first. The results are ignored
    // because the directories may already exist; a real failure shows up when the files are
    // opened.
    mkdir(argv[2], 0755);
    mkdir(dir.c_str(), 0755);
    int failures = 0;
    for (const auto& entry : manifest.entries) {
        bool music = entry.kind == "music";
        if (!music && entry.kind != "sound") continue;
        // Music is accepted only with the role "tune", and its parameter names the tune.
        auto samples =
            music ? (entry.role == "tune" ? makeTune(entry.param) : std::nullopt) : makeCue(entry.role, entry.param);
        if (!samples) {
            std::fprintf(stderr, "assets.manifest:%d: no sound for \"%s\"\n", entry.line, entry.role.c_str());
            // Counting and going on lets one run report every bad entry.
            ++failures;
            continue;
        }
        if (!Mp3Encoder::write(*samples, music ? kMusicKbps : kEffectKbps, dir + "/" + entry.name)) ++failures;
    }
    return failures ? 1 : 0;
}

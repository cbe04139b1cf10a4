// Writes the particle systems of the manifest into RESOURCE_DIR/particle.
//
//   yugemi_gen_particles MANIFEST RESOURCE_DIR
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <string>

#include "tools/common/Manifest.h"
#include "tools/common/PlistText.h"

namespace {

using Settings = PlistText::Pairs;

// The look of every effect, keyed by the manifest's role (the file name without
// "particle_" and ".plist"). Sizes in points, speeds in points a second.
const std::map<std::string, Settings>& effects()
{
    // Built on the first call and kept until the program ends. The outer key has to equal a
    // manifest role exactly, capitals included, as in "Kamifubuki7L". The inner names and values
    // are plain text that goes into the plist as it stands, so "0 4" stays one string and a typing
    // error here is not noticed by this program. A setting left out is simply not written: "yuge2"
    // has no gravity, so its plist has none either. The two confetti effects mirror each other
    // around straight down, 270 degrees: 250 is 20 to one side, 290 is 20 to the other, and their
    // endSpin values differ in sign.
    static const std::map<std::string, Settings> table = {
        // Soft steam rising over the title's bowl.
        {"yuge",
         {{"picture", "particle_steam.png"},
          {"maxParticles", "40"},
          {"duration", "-1"},
          {"lifespan", "3.0"},
          {"lifespanVariance", "0.6"},
          {"angle", "90"},
          {"angleVariance", "12"},
          {"speed", "32"},
          {"speedVariance", "10"},
          {"gravity", "0 4"},
          {"positionVariance", "60 6"},
          {"startSize", "40"},
          {"startSizeVariance", "10"},
          {"endSize", "96"},
          {"endSizeVariance", "16"},
          {"startColor", "1 1 1 0.5"},
          {"startColorVariance", "0 0 0 0.1"},
          {"endColor", "1 1 1 0"},
          {"additive", "false"},
          {"autoRemove", "false"}}},
        // Broad steam clouds drifting up from below the title screen.
        {"yuge2",
         {{"picture", "particle_steam.png"},
          {"maxParticles", "30"},
          {"duration", "-1"},
          {"lifespan", "5.5"},
          {"lifespanVariance", "1.0"},
          {"angle", "90"},
          {"angleVariance", "8"},
          {"speed", "70"},
          {"speedVariance", "15"},
          {"positionVariance", "170 10"},
          {"startSize", "90"},
          {"startSizeVariance", "20"},
          {"endSize", "170"},
          {"startColor", "1 1 1 0.35"},
          {"endColor", "1 1 1 0"},
          {"additive", "false"},
          {"autoRemove", "false"}}},
        // A wisp of steam behind every piece on the counter.
        {"sozai_yuge",
         {{"picture", "particle_steam.png"},
          {"maxParticles", "12"},
          {"duration", "-1"},
          {"lifespan", "1.6"},
          {"lifespanVariance", "0.3"},
          {"angle", "90"},
          {"angleVariance", "10"},
          {"speed", "18"},
          {"speedVariance", "5"},
          {"positionVariance", "10 2"},
          {"startSize", "10"},
          {"startSizeVariance", "3"},
          {"endSize", "26"},
          {"startColor", "1 1 1 0.6"},
          {"endColor", "1 1 1 0"},
          {"additive", "false"},
          {"autoRemove", "false"}}},
        // Steam over the lab's pot while a recipe is researched.
        {"sutudynabe_yuge",
         {{"picture", "particle_steam.png"},
          {"maxParticles", "30"},
          {"duration", "-1"},
          {"lifespan", "2.5"},
          {"lifespanVariance", "0.5"},
          {"angle", "90"},
          {"angleVariance", "14"},
          {"speed", "30"},
          {"speedVariance", "8"},
          {"positionVariance", "40 4"},
          {"startSize", "24"},
          {"startSizeVariance", "6"},
          {"endSize", "64"},
          {"startColor", "1 1 1 0.55"},
          {"endColor", "1 1 1 0"},
          {"additive", "false"},
          {"autoRemove", "false"}}},
        // A short sparkle around a piece; removes itself.
        {"sozai_kira",
         {{"picture", "particle_kira.png"},
          {"maxParticles", "20"},
          {"duration", "1.0"},
          {"emissionRate", "20"},
          {"lifespan", "0.8"},
          {"lifespanVariance", "0.2"},
          {"angle", "90"},
          {"angleVariance", "180"},
          {"speed", "30"},
          {"speedVariance", "10"},
          {"positionVariance", "20 20"},
          {"startSize", "14"},
          {"startSizeVariance", "4"},
          {"endSize", "4"},
          {"startSpin", "0"},
          {"endSpin", "180"},
          {"startColor", "1 1 0.6 1"},
          {"endColor", "1 1 1 0"},
          {"additive", "true"},
          {"autoRemove", "true"}}},
        // Coins bursting out of the register; the shop sets maxParticles to the takings' size.
        {"coin2",
         {{"picture", "particle_coin.png"},
          {"maxParticles", "40"},
          {"duration", "0.35"},
          {"emissionRate", "600"},
          {"lifespan", "1.2"},
          {"lifespanVariance", "0.2"},
          {"angle", "90"},
          {"angleVariance", "55"},
          {"speed", "190"},
          {"speedVariance", "50"},
          {"gravity", "0 -420"},
          {"positionVariance", "10 10"},
          {"startSize", "14"},
          {"startSizeVariance", "3"},
          {"endSize", "-1"},
          {"startSpin", "0"},
          {"endSpin", "360"},
          {"startColor", "1 1 1 1"},
          {"endColor", "1 1 1 0.6"},
          {"additive", "false"},
          {"autoRemove", "true"}}},
        // Confetti falling from above the screen, drifting left or right.
        {"Kamifubuki7L",
         {{"picture", "particle_paper.png"},
          {"maxParticles", "120"},
          {"duration", "3.0"},
          {"emissionRate", "40"},
          {"lifespan", "4.5"},
          {"lifespanVariance", "0.8"},
          {"angle", "250"},
          {"angleVariance", "25"},
          {"speed", "110"},
          {"speedVariance", "40"},
          {"gravity", "0 -40"},
          {"positionVariance", "70 10"},
          {"startSize", "9"},
          {"startSizeVariance", "3"},
          {"endSize", "-1"},
          {"startSpin", "0"},
          {"endSpin", "720"},
          {"startColor", "0.6 0.6 0.6 1"},
          {"startColorVariance", "0.4 0.4 0.4 0"},
          {"endColor", "0.6 0.6 0.6 0.8"},
          {"endColorVariance", "0.4 0.4 0.4 0"},
          {"additive", "false"},
          {"autoRemove", "true"}}},
        {"Kamifubuki7R",
         {{"picture", "particle_paper.png"},
          {"maxParticles", "120"},
          {"duration", "3.0"},
          {"emissionRate", "40"},
          {"lifespan", "4.5"},
          {"lifespanVariance", "0.8"},
          {"angle", "290"},
          {"angleVariance", "25"},
          {"speed", "110"},
          {"speedVariance", "40"},
          {"gravity", "0 -40"},
          {"positionVariance", "70 10"},
          {"startSize", "9"},
          {"startSizeVariance", "3"},
          {"endSize", "-1"},
          {"startSpin", "0"},
          {"endSpin", "-720"},
          {"startColor", "0.6 0.6 0.6 1"},
          {"startColorVariance", "0.4 0.4 0.4 0"},
          {"endColor", "0.6 0.6 0.6 0.8"},
          {"endColorVariance", "0.4 0.4 0.4 0"},
          {"additive", "false"},
          {"autoRemove", "true"}}},
        // A burst of stars when the guide appears: they start on a ring around the middle of the
        // screen, outside the dialogs' windows, and fly outwards, so that they never cover a
        // window's text; the node stays, idle, afterwards.
        {"Star",
         {{"picture", "particle_star.png"},
          {"maxParticles", "28"},
          {"duration", "0.3"},
          {"emissionRate", "90"},
          {"lifespan", "1.0"},
          {"lifespanVariance", "0.3"},
          {"angle", "0"},
          {"angleVariance", "25"},
          {"speed", "90"},
          {"speedVariance", "30"},
          {"emitterRadius", "150 190"},
          {"startSize", "16"},
          {"startSizeVariance", "4"},
          {"endSize", "4"},
          {"startSpin", "0"},
          {"endSpin", "360"},
          {"startColor", "1 0.9 0.3 1"},
          {"startColorVariance", "0 0.1 0.2 0"},
          {"endColor", "1 1 1 0"},
          {"additive", "true"},
          {"autoRemove", "false"}}},
        // Puffs of smoke on the same ring.
        {"Smoke2",
         {{"picture", "particle_smoke.png"},
          {"maxParticles", "16"},
          {"duration", "0.3"},
          {"emissionRate", "60"},
          {"lifespan", "1.0"},
          {"lifespanVariance", "0.3"},
          {"angle", "0"},
          {"angleVariance", "30"},
          {"speed", "50"},
          {"speedVariance", "20"},
          {"emitterRadius", "155 200"},
          {"startSize", "24"},
          {"startSizeVariance", "6"},
          {"endSize", "56"},
          {"startColor", "0.9 0.9 0.9 0.6"},
          {"endColor", "0.9 0.9 0.9 0"},
          {"additive", "false"},
          {"autoRemove", "false"}}},
        // Golden glitter behind the recipe book as its result is revealed; removes itself.
        {"bookBack",
         {{"picture", "particle_kira.png"},
          {"maxParticles", "60"},
          {"duration", "1.5"},
          {"emissionRate", "40"},
          {"lifespan", "1.0"},
          {"lifespanVariance", "0.3"},
          {"angle", "90"},
          {"angleVariance", "180"},
          {"speed", "110"},
          {"speedVariance", "30"},
          {"positionVariance", "10 10"},
          {"startSize", "22"},
          {"startSizeVariance", "6"},
          {"endSize", "6"},
          {"startSpin", "0"},
          {"endSpin", "270"},
          {"startColor", "1 0.85 0.3 1"},
          {"endColor", "1 1 0.8 0"},
          {"additive", "true"},
          {"autoRemove", "true"}}},
    };
    // Handing out a reference to the one static map matters to main, which calls this function
    // twice for a lookup: the iterator from find() and the one from end() can only be compared
    // because both belong to the same map.
    return table;
}

}  // namespace

// Works in two stages: the whole manifest is read and checked first, then one plist is written for
// each particle entry. The exit status is 2 for a wrong call, 1 when the manifest has errors or at
// least one effect failed, and 0 otherwise, so a build step can stop on anything but zero.
int main(int argc, char** argv)
{
    // The program's own name counts as an argument, so two real arguments make argc 3. Past this
    // check argv[1] and argv[2] can be used freely.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MANIFEST RESOURCE_DIR\n", argv[0]);
        return 2;
    }
    ManifestResult manifest = Manifest::readFile(argv[1]);
    // The messages go out before ok() is asked, so the reasons are already on stderr when the next
    // line ends the program.
    for (const auto& error : manifest.errors) std::fprintf(stderr, "%s\n", error.c_str());
    // Leaving here comes before the first mkdir, so a manifest that is not ok leaves the resource
    // directory untouched.
    if (!manifest.ok()) return 1;
    std::string dir = std::string(argv[2]) + "/particle";
    // mkdir makes a single level, so RESOURCE_DIR has to come before the particle directory inside
    // it, and the parents of RESOURCE_DIR must exist already. On a second run both calls fail
    // because the directories are there, which changes nothing, and the results are not looked at.
    // The process's umask can take bits away from 0755.
    mkdir(argv[2], 0755);
    mkdir(dir.c_str(), 0755);
    // Counts both kinds of failure, a role without settings and a plist that was not saved.
    // Neither ends the loop, so one run reports every missing role instead of only the first.
    int failures = 0;
    for (const auto& entry : manifest.entries) {
        // The manifest also lists other kinds of asset; they are passed over without a message and
        // do not count as failures.
        if (entry.kind != "particle") continue;
        // The lookup goes by role, while the file further down is named by entry.name. For
        // particle_yuge.plist the role is "yuge", and that is the key the table must hold.
        auto it = effects().find(entry.role);
        if (it == effects().end()) {
            // A new particle entry in the manifest needs a matching entry in effects(), or it ends
            // up here. The number printed is the entry's line in the manifest, which is where to
            // start looking.
            std::fprintf(stderr, "assets.manifest:%d: no particle settings for \"%s\"\n", entry.line,
                         entry.role.c_str());
            ++failures;
            continue;
        }
        // A fresh object for every entry, so settings of one effect cannot leak into the next.
        // This matters because the effects do not all set the same keys: emitterRadius of "Star"
        // must not turn up in "bookBack".
        PlistText plist;
        for (const auto& [key, value] : it->second) plist.add(key, value);
        // The full manifest name is kept, so the role "yuge" ends up as
        // RESOURCE_DIR/particle/particle_yuge.plist. A false result only raises the count, and the
        // remaining effects are still written.
        if (!plist.save(dir + "/" + entry.name)) ++failures;
    }
    // The count is reduced to 0 or 1 because a process status keeps only its low eight bits: 256
    // failures returned as they are would look like success.
    return failures ? 1 : 0;
}

// The SDL_mixer backend on SDL's dummy sound driver (no device needed), and the silent
// fallback when no driver opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/MixerAudioBackend.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A short mono 16-bit WAV of silence.
void writeWav(const fs::path& path, int samples)
{
    // RIFF stores its numbers low byte first, so these helpers shift bytes out explicitly and
    // don't depend on the host's byte order.
    auto le32 = [](std::ofstream& o, uint32_t v) {
        o.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24));
    };
    auto le16 = [](std::ofstream& o, uint16_t v) { o.put(char(v)).put(char(v >> 8)); };
    // Two bytes per sample: 2205 samples make 4410 bytes, a tenth of a second at 22050 Hz.
    const uint32_t rate = 22050, bytes = static_cast<uint32_t>(samples) * 2;
    std::ofstream o(path, std::ios::binary);
    o << "RIFF";
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    le32(o, 36 + bytes);
    o << "WAVEfmt ";
    le32(o, 16);
    le16(o, 1);  // PCM
    le16(o, 1);  // mono
    le32(o, rate);
    le32(o, rate * 2);
    le16(o, 2);
    le16(o, 16);
    o << "data";
    le32(o, bytes);
    for (int i = 0; i < samples; ++i) le16(o, 0);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        // had_ tells an unset variable from an empty one.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Held as a pointer, not copied, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("yugemi-mixer-" + std::to_string(rd()));
        fs::create_directories(dir);
        writeWav(dir / "tone.wav", 2205);
        std::ofstream(dir / "garbage.mp3") << "this is not a sound";
    }
    void TearDown() override
    {
        // With an error_code a failed cleanup does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(MixerAudioBackendTest, PlaysLoadableFilesAndRefusesBrokenOnes)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Declared after the ScopedEnv, so the backend is destroyed while the driver variable is still
    // set.
    std::unique_ptr<AudioBackend> backend = MixerAudioBackend::open();
    ASSERT_TRUE(backend) << "the dummy driver opens without a device";
    std::string tone = (dir / "tone.wav").string(), garbage = (dir / "garbage.mp3").string();
    EXPECT_TRUE(backend->preloadEffect(tone));
    EXPECT_TRUE(backend->playEffect(tone));
    EXPECT_TRUE(backend->playMusic(tone, true));
    backend->pauseMusic();
    backend->resumeMusic();
    backend->setMusicVolume(0.5f);
    backend->stopMusic();
    EXPECT_FALSE(backend->preloadEffect(garbage));
    EXPECT_FALSE(backend->playEffect(garbage));
    EXPECT_FALSE(backend->playMusic(garbage, false));
    EXPECT_FALSE(backend->playEffect((dir / "absent.mp3").string()));
}

TEST_F(MixerAudioBackendTest, NoDriverMeansNoBackend)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(MixerAudioBackend::open());
    // And a later open with a working driver still succeeds.
    ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
    // The inner ScopedEnv saved "no-such-driver" as its old value. Destruction in reverse order
    // puts that back first, then the value from before the test.
    EXPECT_TRUE(MixerAudioBackend::open());
}

// The audio player's call log, name resolution and missing-file handling, with a fake backend
// that records what reached it (no sound device needed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Kept outside the backend because the engine takes ownership of the backend; the test reads the
// calls here and can switch failures on before installing it.
struct BackendLog {
    std::vector<std::string> calls;
    bool failLoads = false;
};

class FakeBackend : public AudioBackend {
public:
    explicit FakeBackend(BackendLog& log) : log_(log) {}
    bool preloadEffect(const std::string& p) override { return note("preloadEffect " + p); }
    bool playEffect(const std::string& p) override { return note("playEffect " + p); }
    bool preloadMusic(const std::string& p) override { return note("preloadMusic " + p); }
    // The loop flag becomes a trailing 1 or 0, so that one string comparison covers the path and
    // the flag together.
    bool playMusic(const std::string& p, bool loop) override { return note("playMusic " + p + (loop ? " 1" : " 0")); }
    void pauseMusic() override { note("pause"); }
    void resumeMusic() override { note("resume"); }
    void stopMusic() override { note("stop"); }
    // Written as a whole percentage, cut rather than rounded; the 0.5 and 1.0 used here give
    // exactly 50 and 100.
    void setMusicVolume(float v) override { note("volume " + std::to_string(static_cast<int>(v * 100))); }

private:
    // Records the call before deciding the result, so a call that is made to fail still appears in
    // the list. The methods without a result ignore what it returns.
    bool note(const std::string& s)
    {
        log_.calls.push_back(s);
        return !log_.failLoads;
    }
    BackendLog& log_;
};
}  // namespace

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        resetMissingReports();
        setMissingListener(
            [this](const std::string& kind, const std::string& name) { missing.push_back(kind + " " + name); });
        std::random_device rd;
        // A random suffix gives each test its own directory, so that runs side by side do not
        // delete each other's files.
        root = fs::temp_directory_path() / ("yugemi-audio-" + std::to_string(rd()));
        fs::create_directories(root / "iphonehd");
        // One byte is enough: the files only have to be found by name, as the fake backend does
        // not open them.
        for (const char* name : {"SE_Button_1.mp3", "BGM_Title.mp3"}) std::ofstream(root / "iphonehd" / name) << "x";
        Director::instance().files().setRoots({root.string()});
        // Only the first of the two folders exists under the root, so lookups here are answered
        // from there.
        Director::instance().files().setSearchPaths({"iphonehd", "particle"});
        AudioEngine::installBackend(nullptr);
        AudioEngine::shared().clearCalls();
        // The audio engine is shared by all tests and keeps its volume, so a test that left it at
        // 0.25 would affect the next. Setting it is itself logged, hence the clearing that
        // follows.
        AudioEngine::shared().setMusicVolume(1.0f);
        AudioEngine::shared().clearCalls();
    }
    void TearDown() override
    {
        AudioEngine::installBackend(nullptr);
        AudioEngine::shared().clearCalls();
        // The listener captures this fixture, which is destroyed after the test, so it must be
        // taken out before then.
        setMissingListener(nullptr);
        Director::reset();
        // With an error code the removal does not throw, so a directory that cannot be deleted
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The full path the engine is expected to hand to the backend for a bare file name.
    std::string path(const std::string& name) const { return (root / "iphonehd" / name).string(); }

    fs::path root;
    std::vector<std::string> missing;
};

TEST_F(AudioEngineTest, CallLogListsEveryCallInOrderAndEmptiesWhenTaken)
{
    AudioEngine& audio = AudioEngine::shared();
    audio.playEffect("SE_Button_1.mp3");
    audio.playMusic("BGM_Title.mp3", true);
    audio.playMusic("BGM_Title.mp3", false);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    audio.setMusicVolume(0.5f);
    audio.setMusicVolume(0.25f);
    audio.setMusicVolume(1.0f);
    audio.setMusicVolume(0.0f);
    audio.preloadEffect("SE_Button_1.mp3");  // preloading is not a call of the game's log
    EXPECT_EQ(audio.takeCalls(),
              (std::vector<std::string>{"effect SE_Button_1.mp3", "music BGM_Title.mp3 loop",
                                        "music BGM_Title.mp3 once", "music-pause", "music-resume", "music-stop",
                                        "volume 0.5", "volume 0.25", "volume 1", "volume 0"}));
    // The first take emptied the log, so a second one finds nothing.
    EXPECT_TRUE(audio.takeCalls().empty());
    EXPECT_TRUE(missing.empty());
}

TEST_F(AudioEngineTest, VolumeIsKeptWithinZeroToOne)
{
    AudioEngine& audio = AudioEngine::shared();
    struct Case {
        float in;
        float kept;
        const char* logged;
    };
    // One value above the range, one below and one inside. The log shows the volume that was kept,
    // not the one asked for: 1.5 is logged as 1 and -0.2 as 0.
    for (Case c :
         {Case{1.5f, 1.0f, "volume 1"}, Case{-0.2f, 0.0f, "volume 0"}, Case{0.3333f, 0.3333f, "volume 0.3333"}}) {
        audio.setMusicVolume(c.in);
        EXPECT_FLOAT_EQ(audio.musicVolume(), c.kept);
        EXPECT_EQ(audio.takeCalls(), std::vector<std::string>{c.logged});
    }
}

TEST_F(AudioEngineTest, BackendGetsFullPathsFoundThroughTheSearchPaths)
{
    BackendLog log;
    // Installing a backend passes it the current volume straight away. That is the "volume 100" at
    // the head of the expected list, ahead of the 50 set by the test.
    AudioEngine::installBackend(std::make_unique<FakeBackend>(log));
    AudioEngine& audio = AudioEngine::shared();
    audio.setMusicVolume(0.5f);
    audio.preloadEffect("SE_Button_1.mp3");
    audio.preloadMusic("BGM_Title.mp3");
    audio.playEffect("SE_Button_1.mp3");
    audio.playMusic("BGM_Title.mp3", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "volume 100", "volume 50", "preloadEffect " + path("SE_Button_1.mp3"),
                             "preloadMusic " + path("BGM_Title.mp3"), "playEffect " + path("SE_Button_1.mp3"),
                             "playMusic " + path("BGM_Title.mp3") + " 1", "pause", "resume", "stop"}));
}

TEST_F(AudioEngineTest, MissingFileIsReportedOnceAndNeverReachesTheBackend)
{
    BackendLog log;
    AudioEngine::installBackend(std::make_unique<FakeBackend>(log));
    // Drops the volume call made on installing, so that what remains comes from the calls below.
    log.calls.clear();
    AudioEngine& audio = AudioEngine::shared();
    audio.preloadEffect("SE_Nothing.mp3");
    audio.playEffect("SE_Nothing.mp3");
    audio.playEffect("SE_Nothing.mp3");
    audio.playMusic("BGM_Nothing.mp3", true);
    audio.playEffect("SE_Button_1.mp3");
    // One preload and two plays of the same missing effect lead to a single report, and missing
    // music is reported under the same kind, "sound".
    EXPECT_EQ(missing, (std::vector<std::string>{"sound SE_Nothing.mp3", "sound BGM_Nothing.mp3"}));
    EXPECT_EQ(log.calls, std::vector<std::string>{"playEffect " + path("SE_Button_1.mp3")});
    // The game asked for them: the log says so, the missing file notwithstanding.
    EXPECT_EQ(audio.takeCalls(), (std::vector<std::string>{"effect SE_Nothing.mp3", "effect SE_Nothing.mp3",
                                                           "music BGM_Nothing.mp3 loop", "effect SE_Button_1.mp3"}));
}

TEST_F(AudioEngineTest, FileTheBackendCannotPlayDoesNotStopTheGame)
{
    BackendLog log;
    // Makes the backend answer false to every load and play, as for a file that is there but
    // cannot be decoded.
    log.failLoads = true;
    AudioEngine::installBackend(std::make_unique<FakeBackend>(log));
    AudioEngine& audio = AudioEngine::shared();
    audio.playEffect("SE_Button_1.mp3");
    audio.playEffect("SE_Button_1.mp3");
    audio.stopMusic();
    // The refused effect is still logged both times, and the later stop goes through as usual.
    EXPECT_EQ(audio.takeCalls(),
              (std::vector<std::string>{"effect SE_Button_1.mp3", "effect SE_Button_1.mp3", "music-stop"}));
    EXPECT_TRUE(missing.empty());  // the file exists; it is only unplayable
}

TEST_F(AudioEngineTest, CallLogSurvivesABackendChange)
{
    AudioEngine& audio = AudioEngine::shared();
    // No backend is installed at this point, yet the call is logged. The log belongs to the audio
    // engine, so entries made without a backend, with the fake one and after its removal end up in
    // one list in call order.
    audio.playEffect("SE_Button_1.mp3");
    BackendLog log;
    AudioEngine::installBackend(std::make_unique<FakeBackend>(log));
    audio.stopMusic();
    AudioEngine::installBackend(nullptr);
    audio.pauseMusic();
    EXPECT_EQ(audio.takeCalls(), (std::vector<std::string>{"effect SE_Button_1.mp3", "music-stop", "music-pause"}));
}

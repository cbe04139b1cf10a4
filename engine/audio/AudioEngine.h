#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Where sound actually goes: SDL_mixer in the window, nothing in headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Each returns false when the file could not be loaded or played.
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual bool playEffect(const std::string& path) = 0;
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

// The game's audio player: effects and music by file name, found through the resource
// search paths. It keeps the list of calls that reached it (the `sounds` script command
// prints them); a missing file is reported once by name and the call does nothing more.
class AudioEngine {
public:
    static AudioEngine& shared();
    // Installs a backend (null: silent). The call log is kept.
    static void installBackend(std::unique_ptr<AudioBackend> backend);

    void preloadEffect(const std::string& name);
    void playEffect(const std::string& name);
    void preloadMusic(const std::string& name);
    void playMusic(const std::string& name, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return volume_; }

    // The calls since the last takeCalls(): "effect NAME", "music NAME loop", "music NAME once",
    // "music-pause", "music-resume", "music-stop", "volume V".
    std::vector<std::string> takeCalls();
    void clearCalls() { calls_.clear(); }

private:
    std::string resolve(const std::string& name);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<std::string> calls_;
    float volume_ = 1.0f;
};

}  // namespace engine

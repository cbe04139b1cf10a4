#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Plays through the sound device with SDL_mixer. Loaded effects and music stay in memory,
// by full path, for the life of the backend.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the sound device; null (with one log line) when there is none, and the game
    // goes on silently.
    static std::unique_ptr<AudioBackend> open();
    ~MixerAudioBackend() override;

    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path) override;
    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* effect(const std::string& path);
    _Mix_Music* music(const std::string& path);

    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, _Mix_Music*> music_;
};

}  // namespace engine

/*
 * Opens the sound device through SDL_mixer, loads files on first use and plays them from two
 * caches keyed by path. Preloading and playing share one lookup, so a preloaded file is not read
 * again. An object exists only once the device is open, and its destructor closes what open()
 * started.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSamples = 1024;
// Effects that may sound at once.
constexpr int kMixingChannels = 16;
// Play a piece of music this many times (-1: for ever).
constexpr int kLoopForever = -1;
constexpr int kPlayOnce = 1;
}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine("audio", std::string("no sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSamples) != 0) {
        logLine("audio", std::string("no sound device, playing silently: ") + Mix_GetError());
        // No object exists yet whose destructor could undo the earlier steps, so they are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixingChannels);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<AudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend()
{
    // Playback stops before the memory it reads is freed, and the loaded sounds are freed while
    // the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& e : effects_)
        if (e.second) Mix_FreeChunk(e.second);
    for (auto& m : music_)
        if (m.second) Mix_FreeMusic(m.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::effect(const std::string& path)
{
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // A failed load is stored as null too, so a bad file is tried once and later calls get null
    // without another load.
    effects_[path] = chunk;
    return chunk;
}

Mix_Music* MixerAudioBackend::music(const std::string& path)
{
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    music_[path] = m;
    return m;
}

bool MixerAudioBackend::preloadEffect(const std::string& path)
{
    return effect(path) != nullptr;
}

bool MixerAudioBackend::playEffect(const std::string& path)
{
    Mix_Chunk* chunk = effect(path);
    // All channels busy is not a failure of the file: the effect is simply not heard.
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
    return chunk != nullptr;
}

bool MixerAudioBackend::preloadMusic(const std::string& path)
{
    return music(path) != nullptr;
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop)
{
    Mix_Music* m = music(path);
    if (!m) return false;
    return Mix_PlayMusic(m, loop ? kLoopForever : kPlayOnce) == 0;
}

void MixerAudioBackend::pauseMusic()
{
    Mix_PauseMusic();
}
void MixerAudioBackend::resumeMusic()
{
    Mix_ResumeMusic();
}
void MixerAudioBackend::stopMusic()
{
    Mix_HaltMusic();
}

void MixerAudioBackend::setMusicVolume(float volume)
{
    // Maps 0..1 onto the mixer's 0..128, rounding to the nearest step: 0.7 gives 89.6 and so 90,
    // where a plain cast would give 89.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace engine

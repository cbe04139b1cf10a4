/*
 * Records each playback request as text, turns a sound's name into a full path and hands that path
 * to whichever backend is installed. With no backend the log entries and missing-file reports
 * still come out, so a silent run leaves the same trace. Preloads go through the same lookup but
 * add nothing to the log. The clamped music volume is kept here and outlives a change of backend.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {
// How `volume V` is written in the call log: up to four decimals, no trailing zeros.
std::string formatVolume(float v)
{
    // 0.5 is printed as "0.5000" and cut to "0.5"; 1 is printed as "1.0000", cut to "1." and then
    // to "1".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Files the backend could not load or play, logged once each.
std::set<std::string>& failedFiles()
{
    static std::set<std::string> failed;
    return failed;
}

void reportFailure(bool ok, const std::string& path)
{
    // Testing ok first keeps playable paths out of the set. The insertion succeeds only on a
    // path's first failure, so a preload and later plays of one bad file give a single log line.
    if (!ok && failedFiles().insert(path).second) logLine("audio", "cannot play " + path);
}
}  // namespace

AudioEngine& AudioEngine::shared()
{
    static AudioEngine engine;
    return engine;
}

void AudioEngine::installBackend(std::unique_ptr<AudioBackend> backend)
{
    AudioEngine& e = shared();
    e.backend_ = std::move(backend);
    // Passes on a volume that may have been set while there was no backend.
    if (e.backend_) e.backend_->setMusicVolume(e.volume_);
}

std::string AudioEngine::resolve(const std::string& name)
{
    std::string path = Director::instance().files().fullPath(name);
    if (path.empty()) reportMissing("sound", name);
    return path;
}

void AudioEngine::preloadEffect(const std::string& name)
{
    std::string path = resolve(name);
    if (!path.empty() && backend_) reportFailure(backend_->preloadEffect(path), path);
}

void AudioEngine::playEffect(const std::string& name)
{
    // Logged before the lookup, so a missing file still leaves its entry.
    calls_.push_back("effect " + name);
    std::string path = resolve(name);
    if (!path.empty() && backend_) reportFailure(backend_->playEffect(path), path);
}

void AudioEngine::preloadMusic(const std::string& name)
{
    std::string path = resolve(name);
    if (!path.empty() && backend_) reportFailure(backend_->preloadMusic(path), path);
}

void AudioEngine::playMusic(const std::string& name, bool loop)
{
    calls_.push_back("music " + name + (loop ? " loop" : " once"));
    std::string path = resolve(name);
    if (!path.empty() && backend_) reportFailure(backend_->playMusic(path, loop), path);
}

void AudioEngine::pauseMusic()
{
    calls_.push_back("music-pause");
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeMusic()
{
    calls_.push_back("music-resume");
    if (backend_) backend_->resumeMusic();
}

void AudioEngine::stopMusic()
{
    calls_.push_back("music-stop");
    if (backend_) backend_->stopMusic();
}

void AudioEngine::setMusicVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    calls_.push_back("volume " + formatVolume(volume_));
    if (backend_) backend_->setMusicVolume(volume_);
}

std::vector<std::string> AudioEngine::takeCalls()
{
    std::vector<std::string> out;
    out.swap(calls_);
    return out;
}

}  // namespace engine

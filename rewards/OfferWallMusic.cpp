/*
 * Mutes the background music and later puts back the volume it had, using one flag and one saved
 * volume that all calls share.
 */
#include "rewards/OfferWallMusic.h"

#include "common/CommonFunction.h"
#include "engine/audio/AudioEngine.h"

namespace {
struct State {
    bool silenced = false;
    float volume = 1.0f;
};

State& state()
{
    static State s;
    return s;
}
}  // namespace

namespace OfferWallMusic {

void silence()
{
    // Only the first call reads the volume: a second would save the 0 set below, and restore()
    // would then bring back silence.
    if (!state().silenced) {
        state().volume = engine::AudioEngine::shared().musicVolume();
        state().silenced = true;
    }
    CommonFunction::myBackgroundMusicSetVolume(0);
}

void restore()
{
    if (!state().silenced) return;
    state().silenced = false;
    CommonFunction::myBackgroundMusicSetVolume(state().volume);
}

bool isSilenced()
{
    return state().silenced;
}

}  // namespace OfferWallMusic

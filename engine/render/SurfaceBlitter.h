#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Draws upright (possibly mirrored and scaled) pictures straight into an ARGB8888 surface,
// tinted and alpha-blended or added. The offscreen frame draws almost all of its pictures this
// way: SDL's software blitters take several times longer for tinted, blended copies.
class SurfaceBlitter {
public:
    enum class Blend { Alpha, Add };

    struct Job {
        SDL_Surface* source = nullptr;  // ARGB8888
        SDL_Rect sourceRect{};          // pixels of the source
        SDL_FRect target{};             // pixels of the target; a pixel is drawn when its centre lies inside
        bool flipX = false, flipY = false;
        Color4 tint;  // multiplies the source colour and alpha
        Blend blend = Blend::Alpha;
        // Optional: for each source row from `runsTop` on, a run of fully opaque texels
        // [first, end) (texture columns) that is copied instead of blended.
        int runsTop = 0;
        const std::vector<std::pair<int, int>>* opaqueRuns = nullptr;
    };

    // `clip` (may be null) limits the pixels drawn. Both surfaces must be ARGB8888.
    void draw(SDL_Surface* target, const SDL_Rect* clip, const Job& job);

    // A picture on any parallelogram (turned, sheared): `corners` are the target pixels of the
    // source rectangle's lower-left, lower-right, upper-left and upper-right corners. Each target
    // pixel whose centre falls inside takes its nearest source texel.
    static void drawTurned(SDL_Surface* target, const SDL_Rect* clip, SDL_Surface* source, const SDL_Rect& sourceRect,
                           const SDL_FPoint corners[4], Color4 tint, Blend blend);

private:
    // The source pixel of each target column of `row`, in target order: blended a whole span
    // at a time, which runs as vector code.
    const uint32_t* gather(const uint32_t* row);

    std::vector<int> columns_;  // source column of each target column
    std::vector<uint32_t> gathered_;
    std::vector<uint32_t> tinted_;  // the source row in use, tinted
};

}  // namespace engine

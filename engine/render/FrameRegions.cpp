/*
 * Finds what changed between one frame and the next, and scales a frame, or just a part of it,
 * into a target picture. update compares the frame with its own copy of the last one and brings
 * that copy up to date as it goes, so a rectangle it returns is not reported again unless its
 * pixels change once more. scaledArea turns such a rectangle into the target pixels it reaches,
 * and scalePicture can then rewrite those alone.
 */
#include "engine/render/FrameRegions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
const uint32_t* rowOf(const SDL_Surface* s, int y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<size_t>(y) * s->pitch);
}
uint32_t* rowOf(SDL_Surface* s, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}
}  // namespace

std::vector<SDL_Rect> FrameRegions::update(const SDL_Surface* frame, const std::vector<SDL_Rect>* within)
{
    const int w = frame->w, h = frame->h;
    std::vector<SDL_Rect> rects;
    if (w <= 0 || h <= 0) return rects;
    // With no earlier frame of this size there is nothing to compare, so all of it is copied and
    // returned. The copy goes row by row because a surface's pitch may be wider than its pixels,
    // while shown_ is packed.
    if (w != width_ || h != height_ || shown_.empty()) {
        width_ = w, height_ = h;
        shown_.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) std::memcpy(&shown_[static_cast<size_t>(y) * w], rowOf(frame, y), w * 4u);
        rects.push_back({0, 0, w, h});
        return rects;
    }
    if (!within) {
        compare(frame, 0, w, 0, h, rects);
        return rects;
    }
    const SDL_Rect all{0, 0, w, h};
    // Areas may overlap: pixels an earlier area found changed are already copied into shown_, so a
    // later one sees them as equal.
    for (const SDL_Rect& r : *within) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&r, &all, &inside))
            compare(frame, inside.x, inside.x + inside.w, inside.y, inside.y + inside.h, rects);
    }
    return rects;
}

void FrameRegions::compare(const SDL_Surface* frame, int left, int right, int top, int bottom,
                           std::vector<SDL_Rect>& rects)
{
    const int w = width_;
    const size_t joinFrom = rects.size();  // rectangles of other areas are not joined
    const size_t span = static_cast<size_t>(right - left) * 4u;
    for (int bandTop = top; bandTop < bottom; bandTop += kBandRows) {
        int bandBottom = std::min(bottom, bandTop + kBandRows);
        int x0 = right, x1 = -1, y0 = -1, y1 = -1;
        for (int y = bandTop; y < bandBottom; ++y) {
            const uint32_t* now = rowOf(frame, y);
            uint32_t* was = &shown_[static_cast<size_t>(y) * w];
            // Besides being quick, this test guarantees a differing pixel in the row, without
            // which the two searches below would run past its ends.
            if (std::memcmp(now + left, was + left, span) == 0) continue;
            int first = left, last = right - 1;
            while (now[first] == was[first]) ++first;
            while (now[last] == was[last]) --last;
            x0 = std::min(x0, first), x1 = std::max(x1, last);
            if (y0 < 0) y0 = y;
            y1 = y;
            // Pixels outside first..last are already equal, so this makes the whole compared row
            // match the frame.
            std::memcpy(was + first, now + first, (last - first + 1) * 4u);
        }
        if (y0 < 0) continue;
        SDL_Rect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        // A change that goes on from the band above joins its rectangle.
        if (rects.size() > joinFrom) {
            SDL_Rect& above = rects.back();
            // Joining needs touching rows and overlapping columns. With bands of 16 rows, {10, 12,
            // 11, 4} above and {15, 16, 16, 3} below become {10, 12, 21, 7}. The joined box may
            // take in unchanged pixels, which does no harm as shown_ already matches them.
            if (above.y + above.h == y0 && r.x < above.x + above.w && above.x < r.x + r.w) {
                int leftmost = std::min(above.x, r.x), rightmost = std::max(above.x + above.w, r.x + r.w);
                above = SDL_Rect{leftmost, above.y, rightmost - leftmost, y1 + 1 - above.y};
                continue;
            }
        }
        rects.push_back(r);
    }
}

SDL_Rect scaledArea(const SDL_Rect& changed, int sourceWidth, int sourceHeight, const SDL_Rect& picture)
{
    if (sourceWidth <= 0 || sourceHeight <= 0) return SDL_Rect{0, 0, 0, 0};
    // For a source 100 wide in a picture 200 wide at x 10, a change at column 5, one wide, gives
    // floor(4 * 2) = 8 to ceil(7 * 2) = 14, so target columns 18 to 23.
    double sx = static_cast<double>(picture.w) / sourceWidth, sy = static_cast<double>(picture.h) / sourceHeight;
    // A target pixel blends two neighbouring source pixels each way: one more on every side.
    int x0 = static_cast<int>(std::floor((changed.x - 1) * sx)),
        x1 = static_cast<int>(std::ceil((changed.x + changed.w + 1) * sx));
    int y0 = static_cast<int>(std::floor((changed.y - 1) * sy)),
        y1 = static_cast<int>(std::ceil((changed.y + changed.h + 1) * sy));
    // The extra source pixel can reach past the picture's edge, where the black bars or other
    // content lie.
    x0 = std::clamp(x0, 0, picture.w), x1 = std::clamp(x1, 0, picture.w);
    y0 = std::clamp(y0, 0, picture.h), y1 = std::clamp(y1, 0, picture.h);
    return SDL_Rect{picture.x + x0, picture.y + y0, x1 - x0, y1 - y0};
}

void scalePicture(const SDL_Surface* source, SDL_Surface* target, const SDL_Rect& picture, const SDL_Rect& area)
{
    const int sw = source->w, sh = source->h;
    // Also keeps the divisions and the vector sizes below valid.
    if (sw <= 0 || sh <= 0 || picture.w <= 0 || picture.h <= 0 || area.w <= 0 || area.h <= 0) return;
    // Where each target column and row samples the source: the nearer pixel and the weight
    // (0..256) of the one after it.
    struct Tap {
        int at;
        int weight;
    };
    // Positions count from the picture's corner, not the area's, so a part scaled alone gets the
    // same pixels as in a full scaling. Two source pixels over four target ones give positions
    // -0.25, 0.25, 0.75 and 1.25, clamped to 0..1: taps {0, 0}, {0, 64}, {0, 192} and {1, 0}.
    auto taps = [](int from, int count, int sourceSize, int pictureSize) {
        std::vector<Tap> out(static_cast<size_t>(count));
        double ratio = static_cast<double>(sourceSize) / pictureSize;
        for (int i = 0; i < count; ++i) {
            double f = (from + i + 0.5) * ratio - 0.5;
            f = std::clamp(f, 0.0, static_cast<double>(sourceSize - 1));
            int at = std::min(static_cast<int>(f), sourceSize - 1);
            int weight = at + 1 < sourceSize ? static_cast<int>((f - at) * 256 + 0.5) : 0;
            out[static_cast<size_t>(i)] = Tap{at, weight};
        }
        return out;
    };
    std::vector<Tap> columns = taps(area.x - picture.x, area.w, sw, picture.w);
    std::vector<Tap> rows = taps(area.y - picture.y, area.h, sh, picture.h);
    // Red and blue are blended in one multiplication: the weights add up to 256, so each product
    // fits in 16 bits and cannot spill into the other. Values 100 and 200 at weight 64 give (100 *
    // 192 + 200 * 64) >> 8 = 125. Alpha is set to opaque.
    auto blend = [](uint32_t a, uint32_t b, int w) {
        uint32_t rb = (((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
        uint32_t g = (((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
        return rb | g | 0xFF000000u;
    };
    for (int j = 0; j < area.h; ++j) {
        const Tap& row = rows[static_cast<size_t>(j)];
        const uint32_t* upper = rowOf(source, row.at);
        const uint32_t* lower = rowOf(source, std::min(row.at + 1, sh - 1));
        uint32_t* out = rowOf(target, area.y + j) + area.x;
        for (int i = 0; i < area.w; ++i) {
            const Tap& col = columns[static_cast<size_t>(i)];
            // The last column has weight 0, so this limit changes no colour and just keeps the
            // read inside the row.
            int next = std::min(col.at + 1, sw - 1);
            uint32_t top = blend(upper[col.at], upper[next], col.weight);
            uint32_t bottom = blend(lower[col.at], lower[next], col.weight);
            out[i] = blend(top, bottom, row.weight);
        }
    }
}

}  // namespace engine

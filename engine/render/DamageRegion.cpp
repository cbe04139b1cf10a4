/*
 * Turns the changed areas of a picture into a short list of pixel rectangles that cover them. The
 * areas are first marked on a grid of square tiles, which merges overlaps, and the marked tiles
 * are then gathered into rectangles row by row. When enough of the grid is marked, one rectangle
 * for the whole picture is returned instead. The grid in tiles_ is refilled on each call, so no
 * marks carry over.
 */
#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
long long areaOf(const SDL_Rect& r)
{
    // Widened before multiplying, so a large rectangle does not overflow int.
    return static_cast<long long>(r.w) * r.h;
}

SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Joins the pair whose joint rectangle adds the least area, until few enough are left.
void joinDownTo(std::vector<SDL_Rect>& rects, size_t most)
{
    // `most` must be at least 1, because each round needs a pair to join.
    while (rects.size() > most) {
        size_t bestA = 0, bestB = 1;
        long long bestCost = -1;
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                // The cost is the area covered needlessly: two 10 by 10 squares with a gap of 10
                // between them join to 30 by 10, so 300 - 100 - 100 = 100.
                long long cost = areaOf(around(rects[a], rects[b])) - areaOf(rects[a]) - areaOf(rects[b]);
                if (bestCost < 0 || cost < bestCost) bestCost = cost, bestA = a, bestB = b;
            }
        rects[bestA] = around(rects[bestA], rects[bestB]);
        // bestB is always the higher index, so erasing it leaves the joined rectangle at bestA in
        // place.
        rects.erase(rects.begin() + static_cast<long>(bestB));
    }
}
}  // namespace

std::vector<SDL_Rect> DamageRegion::cover(const std::vector<Rect>& areas, int width, int height)
{
    std::vector<SDL_Rect> rects;
    if (width <= 0 || height <= 0 || areas.empty()) return rects;
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(columns) * rows, 0);
    long long marked = 0;
    for (const Rect& a : areas) {
        if (a.size.width <= 0 || a.size.height <= 0) continue;
        // Starts round down and ends round up, the end being exclusive. With tiles of 32, an area
        // from 30.5 to 64.2 gives 0 and (65 + 31) / 32 = 3, so tiles 0 to 2. The clamp leaves an
        // empty range for areas wholly outside.
        int x0 = std::clamp(static_cast<int>(std::floor(a.minX())) / kTile, 0, columns);
        int x1 = std::clamp((static_cast<int>(std::ceil(a.maxX())) + kTile - 1) / kTile, 0, columns);
        int y0 = std::clamp(static_cast<int>(std::floor(a.minY())) / kTile, 0, rows);
        int y1 = std::clamp((static_cast<int>(std::ceil(a.maxY())) + kTile - 1) / kTile, 0, rows);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint8_t& tile = tiles_[static_cast<size_t>(y) * columns + x];
                // Counts a tile only the first time, so overlapping areas do not inflate the share
                // tested below.
                marked += tile == 0;
                tile = 1;
            }
    }
    if (marked == 0) return rects;
    if (marked >= kWholeShare * columns * rows) return {SDL_Rect{0, 0, width, height}};
    // Runs of marked tiles in each row; a run the row above had too grows down instead.
    std::vector<size_t> open;  // rectangles that reach the row above
    for (int y = 0; y < rows; ++y) {
        std::vector<size_t> reaching;
        for (int x = 0; x < columns;) {
            if (!tiles_[static_cast<size_t>(y) * columns + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns && tiles_[static_cast<size_t>(y) * columns + end]) ++end;
            SDL_Rect run{x * kTile, y * kTile, (end - x) * kTile, kTile};
            bool grown = false;
            for (size_t i : open) {
                SDL_Rect& r = rects[i];
                // Only a run with the same start and width extends a rectangle. Columns 1 to 2
                // marked in two successive rows make one rectangle two tiles high, while 1 to 2
                // above 1 to 3 make two.
                if (r.x == run.x && r.w == run.w) {
                    r.h += kTile;
                    reaching.push_back(i);
                    grown = true;
                    break;
                }
            }
            if (!grown) {
                reaching.push_back(rects.size());
                rects.push_back(run);
            }
            x = end;
        }
        // Rectangles not reached in this row drop out of `open`, so none can grow across a gap.
        open.swap(reaching);
    }
    for (SDL_Rect& r : rects) {
        // The last column and row of tiles may stick out past the picture, so they are cut to its
        // edge.
        r.w = std::min(r.w, width - r.x);
        r.h = std::min(r.h, height - r.y);
    }
    // Too many to join pair by pair: the one rectangle around them all.
    constexpr size_t kJoinedPairwise = 64;
    // Each joining round compares all pairs to remove one rectangle, so the work grows with the
    // cube of their number.
    if (rects.size() > kJoinedPairwise) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects) all = around(all, r);
        rects.assign(1, all);
    }
    joinDownTo(rects, kMaxRectangles);
    return rects;
}

}  // namespace engine

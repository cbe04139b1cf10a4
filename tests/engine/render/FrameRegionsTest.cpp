// What the window hands to the window system: the rectangles of a frame that differ from the
// one shown before, and a picture scaled into the window where only such a rectangle is redone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameRegions.h"

using engine::FrameRegions;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface makeSurface(int w, int h, uint32_t fill)
{
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, fill);
    return s;
}

uint32_t& pixel(SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch)[x];
}

bool samePixels(SDL_Surface* a, SDL_Surface* b)
{
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(&pixel(a, 0, y), &pixel(b, 0, y), a->w * 4u) != 0) return false;
    return true;
}

// "x,y wxh" for each rectangle, space-separated.
std::string text(const std::vector<SDL_Rect>& rects)
{
    std::string out;
    for (const SDL_Rect& r : rects)
        out += (out.empty() ? "" : " ") + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) +
               "x" + std::to_string(r.h);
    return out;
}

TEST(FrameRegionsTest, OnlyWhatDiffersFromTheFrameShownBefore)
{
    Surface frame = makeSurface(64, 64, 0xFF102030);
    FrameRegions regions;
    EXPECT_EQ(text(regions.update(frame.get())), "0,0 64x64") << "the first frame is all new";
    EXPECT_TRUE(regions.update(frame.get()).empty()) << "nothing changed";

    pixel(frame.get(), 5, 3) = 0xFFFFFFFF;
    EXPECT_EQ(text(regions.update(frame.get())), "5,3 1x1");
    EXPECT_TRUE(regions.update(frame.get()).empty()) << "and it is remembered as shown";

    // Changes in other rows and columns stay apart; one that runs on down the rows is one
    // rectangle (changes side by side in the same rows share one).
    pixel(frame.get(), 60, 2) = 0xFF000000;
    for (int y = 20; y <= 40; ++y) pixel(frame.get(), 20, y) = 0xFF00FF00;
    pixel(frame.get(), 1, 60) = 0xFF000000;
    EXPECT_EQ(text(regions.update(frame.get())), "60,2 1x1 20,20 1x21 1,60 1x1");

    regions.forget();
    EXPECT_EQ(text(regions.update(frame.get())), "0,0 64x64") << "forgotten: all of it again";

    // Told where the frame was drawn again, only there is compared: a change inside is found
    // within its drawn rectangle, even one that runs on into the next.
    pixel(frame.get(), 10, 10) = 0xFF0000FF;
    pixel(frame.get(), 40, 50) = 0xFF0000FF;
    pixel(frame.get(), 40, 51) = 0xFF0000FF;
    std::vector<SDL_Rect> drawn{{8, 8, 8, 8}, {32, 48, 16, 3}, {32, 51, 16, 13}, {0, 0, 4, 4}};
    EXPECT_EQ(text(regions.update(frame.get(), &drawn)), "10,10 1x1 40,50 1x1 40,51 1x1");
    EXPECT_TRUE(regions.update(frame.get(), &drawn).empty());
}

TEST(FrameRegionsTest, RescalingOnlyTheReachedAreaGivesThePictureOfAWholeRescale)
{
    struct Case {
        const char* what;
        SDL_Rect picture;  // in a 300 x 300 window
    };
    for (Case c : {Case{"larger", {10, 0, 150, 225}}, Case{"smaller", {0, 20, 61, 91}},
                   Case{"fullscreen-like", {30, 0, 200, 300}}}) {
        SCOPED_TRACE(c.what);
        Surface source = makeSurface(64, 96, 0xFF204060);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 64; ++x) pixel(source.get(), x, y) = 0xFF000000u | (x * 4) << 16 | (y * 2) << 8 | 77;
        Surface window = makeSurface(300, 300, 0xFF000000);
        SDL_Rect all = c.picture;
        engine::scalePicture(source.get(), window.get(), c.picture, all);

        SDL_Rect changed{30, 50, 3, 2};
        for (int y = changed.y; y < changed.y + changed.h; ++y)
            for (int x = changed.x; x < changed.x + changed.w; ++x) pixel(source.get(), x, y) = 0xFFFFFFFF;
        SDL_Rect area = engine::scaledArea(changed, 64, 96, c.picture);
        engine::scalePicture(source.get(), window.get(), c.picture, area);

        Surface expected = makeSurface(300, 300, 0xFF000000);
        engine::scalePicture(source.get(), expected.get(), c.picture, all);
        EXPECT_TRUE(samePixels(window.get(), expected.get()));
        EXPECT_LT(area.w * area.h, c.picture.w * c.picture.h / 10) << "a small change redoes a small area";
    }
}

}  // namespace

/*
 * Resets the state render tests share, then supplies fixture pictures, a drawing target and pixel
 * checks. SetUp clears the director and the shared caches, points file lookup at a fresh temporary
 * folder and starts drawing last. Pictures from writePicture land in that folder, so tests can
 * load them by bare name. A tree passed to draw ends up as pixels that paintedBox and colorNear
 * judge, while `missing` collects asset reports until TearDown removes the listener.
 */
#include "tests/engine/render/RenderFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <random>

#include "engine/core/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"

namespace fs = std::filesystem;
using namespace engine;

void RenderFixture::SetUp()
{
    Director::reset();
    SpriteFrameCache::shared().clear();
    PictureCache::shared().clear();
    resetMissingReports();
    missing.clear();
    setMissingListener(
        [this](const std::string& kind, const std::string& name) { missing.push_back(kind + " " + name); });
    std::random_device rd;
    // Two random numbers keep test processes running side by side out of each other's folders.
    root = fs::temp_directory_path() / ("yugemi-render-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(root);
    Director::instance().files().setRoots({root.string()});
    Director::instance().files().setSearchPaths({"iphonehd", "particle"});
    ASSERT_TRUE(RenderSystem::start(false));
}

void RenderFixture::TearDown()
{
    // The listener captures `this`, so it must go before the fixture is destroyed.
    setMissingListener(nullptr);
    SpriteFrameCache::shared().clear();
    Director::reset();
    // With an error code, a failed removal is ignored instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(root, ec);
}

std::string RenderFixture::writePicture(const std::string& name, int w, int h, std::function<Color4(int, int)> pixel)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(s, nullptr);
    // EXPECT_NE records the failure but carries on, and ASSERT_NE cannot be used in a function
    // that returns a value, hence the explicit return.
    if (!s) return "";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4 c = pixel(x, y);
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // the cast to 32-bit pixels.
            auto* row = static_cast<uint32_t*>(static_cast<void*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    fs::path path = root / name;
    fs::create_directories(path.parent_path());
    EXPECT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path.string();
}

std::string RenderFixture::writeSolidPicture(const std::string& name, int w, int h, Color4 color)
{
    return writePicture(name, w, h, [color](int, int) { return color; });
}

Ptr<OffscreenRenderer> RenderFixture::target(int w, int h)
{
    Ptr<OffscreenRenderer> t = OffscreenRenderer::create(w, h);
    EXPECT_TRUE(t);
    return t;
}

void RenderFixture::draw(OffscreenRenderer& t, Node* node)
{
    const float scale = Director::instance().contentScaleFactor();
    // The view is in points: 100 pixels at scale 2 show 50 points.
    t.render(node, Rect{0, 0, t.width() / scale, t.height() / scale}, Color4{0, 0, 0, 255});
}

RenderFixture::PixelBox RenderFixture::paintedBox(const OffscreenRenderer& t, Color4 background)
{
    PixelBox box;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            if (t.pixel(x, y) == background) continue;
            // The first painted pixel sets all four sides; taking the minimum with the initial -1
            // would leave x0 and y0 stuck there.
            if (box.empty()) {
                box = {x, y, x, y};
                continue;
            }
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    return box;
}

::testing::AssertionResult colorNear(const Color4& a, const Color4& e, int tol)
{
    auto near = [tol](int x, int y) { return std::abs(x - y) <= tol; };
    if (near(a.r, e.r) && near(a.g, e.g) && near(a.b, e.b) && near(a.a, e.a)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ","
                                         << int(a.a) << ") expected (" << int(e.r) << "," << int(e.g) << "," << int(e.b)
                                         << "," << int(e.a) << ")";
}

// The offscreen frame skips work that cannot show: transparent margins, opaque runs copied
// instead of blended, and everything beneath a picture that covers the whole frame. The
// pixels must come out as if every picture had been blended in full.
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr int kFramePixels = 60;  // 30 × 30 points

// Transparent outside [8, 32), a soft ring of rising alpha, an opaque middle; every texel a
// colour of its own so that a shifted copy shows.
Color4 ringPixel(int x, int y)
{
    int edge = std::min({x - 8, y - 8, 31 - x, 31 - y});
    if (edge < 0) return {0, 0, 0, 0};
    uint8_t alpha = edge >= 4 ? 255 : static_cast<uint8_t>(60 * (edge + 1));
    return {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 6), static_cast<uint8_t>(255 - x * 3), alpha};
}

class FrameShortcutTest : public RenderFixture {};

TEST_F(FrameShortcutTest, MarginsAndOpaqueRunsDrawLikeAFullBlend)
{
    writePicture("ring.png", 40, 40, ringPixel);
    auto t = target(kFramePixels, kFramePixels);
    Ptr<Sprite> s = Sprite::create("ring.png");  // 20 × 20 points, one texel a pixel
    s->setAnchorPoint({0, 0});
    s->setPosition(5, 5);
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped vertically" : "upright");
        s->setFlipY(flipped);
        draw(*t, s.get());
        for (int y = 0; y < kFramePixels; ++y)
            for (int x = 0; x < kFramePixels; ++x) {
                int u = x - 10, v = y - 10;  // the picture's top-left lands at pixel (10, 10)
                if (flipped) v = 39 - v;
                Color4 src = (u >= 0 && u < 40 && v >= 0 && v < 40) ? ringPixel(u, v) : Color4{0, 0, 0, 0};
                Color4 expected{static_cast<uint8_t>(src.r * src.a / 255), static_cast<uint8_t>(src.g * src.a / 255),
                                static_cast<uint8_t>(src.b * src.a / 255), 255};
                ASSERT_TRUE(colorNear(t->pixel(x, y), expected)) << "pixel " << x << ", " << y;
            }
    }
}

TEST_F(FrameShortcutTest, WhatAFullFramePictureCoversIsNotSeenAndWhatFollowsIs)
{
    writeSolidPicture("red.png", kFramePixels, kFramePixels, kRed);
    writeSolidPicture("blue.png", kFramePixels, kFramePixels, kBlue);
    writeSolidPicture("short.png", kFramePixels - 2, kFramePixels, kBlue);
    writeSolidPicture("green.png", 10, 10, kGreen);
    auto t = target(kFramePixels, kFramePixels);
    auto place = [](const char* name, Point at) {
        Ptr<Sprite> s = Sprite::create(name);
        s->setAnchorPoint({0, 0});
        s->setPosition(at);
        return s;
    };
    Ptr<Node> root = Node::create();
    root->addChild(place("red.png", {0, 0}));
    Ptr<Sprite> cover = place("blue.png", {0, 0});
    cover->setColor(Color3{128, 255, 255});  // a tint keeps it opaque (and blue)
    root->addChild(cover);
    root->addChild(place("green.png", {10, 10}));
    draw(*t, root.get());
    EXPECT_TRUE(colorNear(t->pixel(0, 0), kBlue));
    EXPECT_TRUE(colorNear(t->pixel(59, 59), kBlue));
    EXPECT_TRUE(colorNear(t->pixel(25, 35), kGreen)) << "drawn after the cover";

    // Half-transparent, or a pixel short of the frame, it covers nothing.
    cover->setOpacity(128);
    draw(*t, root.get());
    EXPECT_TRUE(colorNear(t->pixel(0, 0), Color4{127, 0, 128, 255}, 3));
    root->removeChild(cover.get());
    root->addChild(place("short.png", {0, 0}), 0);
    draw(*t, root.get());
    EXPECT_TRUE(colorNear(t->pixel(59, 30), kRed)) << "the uncovered column shows what is beneath";
    EXPECT_TRUE(colorNear(t->pixel(0, 30), kBlue));
}

}  // namespace

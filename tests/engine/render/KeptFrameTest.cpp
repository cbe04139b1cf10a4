// A frame kept between draws and drawn again only where the scene graph changed: after each
// kind of change it equals the same frame drawn whole, byte for byte, and it was drawn in part.
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/runtime/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Rows are compared one at a time over their w * 4 bytes, because a surface's pitch may be wider
// than its pixels and the padding need not match. Both surfaces must be the same size with four
// bytes a pixel; the loop takes its bounds from the first.
bool sameFrame(const OffscreenRenderer& a, const OffscreenRenderer& b)
{
    const SDL_Surface* x = a.surface();
    const SDL_Surface* y = b.surface();
    for (int row = 0; row < x->h; ++row)
        if (std::memcmp(static_cast<const uint8_t*>(x->pixels) + row * x->pitch,
                        static_cast<const uint8_t*>(y->pixels) + row * y->pitch, static_cast<size_t>(x->w) * 4) != 0)
            return false;
    return true;
}

// Adds up the areas, so where rectangles overlap their shared pixels count twice: the sum is an
// upper bound on the pixels covered. An empty list gives 0.
long long pixelsIn(const std::vector<SDL_Rect>& rects)
{
    long long n = 0;
    for (const SDL_Rect& r : rects) n += static_cast<long long>(r.w) * r.h;
    return n;
}

}  // namespace

class KeptFrameTest : public RenderFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it prepares the resource folder the pictures below are
        // written into.
        RenderFixture::SetUp();
        // A soft disc: alpha falls off towards the edge, so overlaps blend.
        writePicture("disc.png", 40, 40, [](int x, int y) {
            // 19.5 is the middle of pixels 0 to 39. Pixel (19, 19) has d near 0.035 and alpha 245;
            // the corner (0, 0) has d near 1.38.
            float dx = x - 19.5f, dy = y - 19.5f;
            float d = std::sqrt(dx * dx + dy * dy) / 20.0f;
            // Beyond the edge 1 - d is negative, which must not reach the cast to a byte.
            uint8_t a = d >= 1 ? 0 : static_cast<uint8_t>(255 * (1 - d));
            return Color4{static_cast<uint8_t>(x * 6), 120, static_cast<uint8_t>(y * 6), a};
        });
        writeSolidPicture("bar.png", 60, 10, Color4{250, 240, 20, 255});
        scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4{30, 60, 90, 255}));
        group = Node::create();
        // The retint case needs this: the group draws nothing itself, so its tint shows only
        // through the discs.
        group->setCascadesColor(true);
        scene->addChild(group, 1);
        for (int i = 0; i < 3; ++i) {
            discs[i] = Sprite::create("disc.png");
            // Centres 14 across and 6 up from each other keep the 40-wide discs overlapping, so
            // changing their order changes pixels.
            discs[i]->setPosition(60.0f + 14 * i, 300.0f + 6 * i);
            group->addChild(discs[i], i);
        }
        bar = Sprite::create("bar.png");
        bar->setPosition(200, 100);
        scene->addChild(bar, 2);
        Ptr<Node> content = Node::create();
        // Six rows 50 apart fill the 300; the view is 120 high, which leaves 180 to scroll.
        content->setContentSize({100, 300});
        for (int i = 0; i < 6; ++i) {
            Ptr<Sprite> row = Sprite::create("bar.png");
            row->setPosition(50, 25.0f + 50 * i);
            content->addChild(row);
        }
        list = ScrollView::create({100, 120}, content);
        list->setPosition(180, 260);
        scene->addChild(list, 3);
        shapes = DrawNode::create();
        scene->addChild(shapes, 4);
        Director::instance().runWithScene(scene);
        kept = OffscreenRenderer::create();
        whole = OffscreenRenderer::create();
        ASSERT_TRUE(kept && whole);
        // Fills the kept frame with the scene as it stands, so that the first case is measured on
        // its own change alone.
        kept->renderFrameChanges();
    }

    Ptr<Scene> scene;
    Ptr<Node> group;
    Ptr<Sprite> discs[3];
    // Held here as well as by the scene, so the bar outlives its removal and can be added again
    // under the group.
    Ptr<Sprite> bar;
    Ptr<ScrollView> list;
    Ptr<DrawNode> shapes;
    Ptr<OffscreenRenderer> kept, whole;
};

TEST_F(KeptFrameTest, EachKindOfChangeIsDrawnInPartAsTheWholeFrameWouldBe)
{
    const long long framePixels = 640LL * 960;
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases share one scene and run in order, each starting from what the last one left: the
    // bar is removed before it is added again, and the group hidden before it is shown. Moving or
    // dropping one alters those after it.
    const Case cases[] = {
        {"a picture moved", [&] { discs[1]->setPosition(90, 330); }},
        {"a picture hidden", [&] { discs[0]->setVisible(false); }},
        {"shown again", [&] { discs[0]->setVisible(true); }},
        {"the order of overlapping pictures", [&] { discs[2]->setZOrder(-1); }},
        {"a picture turned", [&] { discs[1]->setRotation(30); }},
        {"a parent retinted, down to its children",
         [&] {
             group->setColor(Color3{255, 120, 120});
         }},
        {"a parent faded", [&] { group->setOpacity(128); }},
        {"a parent moved", [&] { group->setPosition(10, -20); }},
        {"a picture removed", [&] { bar->removeFromParent(); }},
        {"the same picture added under another parent", [&] { group->addChild(bar, 5); }},
        {"a hidden parent's child moved, then the parent shown",
         [&] {
             group->setVisible(false);
             // Moved while it cannot be seen; the next case then checks that the disc appears in
             // its new place.
             discs[2]->setPosition(150, 200);
         }},
        {"the parent shown again", [&] { group->setVisible(true); }},
        {"a list scrolled: drawn inside its clip",
         [&] {
             list->setContentOffset({0, -70});
         }},
        {"a shape drawn",
         [&] {
             shapes->drawDot({40, 40}, 12, Color4{255, 255, 255, 200});
         }},
        {"shapes cleared", [&] { shapes->clear(); }},
        {"a picture flipped in place", [&] { discs[1]->setFlipX(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        std::vector<SDL_Rect> drawn = kept->renderFrameChanges();
        // Drawn with renderFrame, since a second frame calling renderFrameChanges would take the
        // nodes over and make the next case draw whole.
        whole->renderFrame();
        EXPECT_TRUE(sameFrame(*kept, *whole));
        EXPECT_GT(pixelsIn(drawn), 0) << "the change was drawn";
        // A quarter of the frame is 153,600 pixels.
        EXPECT_LT(pixelsIn(drawn), framePixels / 4) << "only around the change";
    }
    // Nothing changed: nothing drawn.
    EXPECT_TRUE(kept->renderFrameChanges().empty());
}

TEST_F(KeptFrameTest, ASceneChangeOrAnotherKeptFrameDrawsWhole)
{
    Ptr<Scene> next = Scene::create();
    // The layer covers a small corner, so leftovers of the old scene would show around it.
    next->addChild(ColorLayer::create(Color4{200, 10, 10, 255}, 100, 100));
    Director::instance().replaceScene(next, 0);
    std::vector<SDL_Rect> drawn = kept->renderFrameChanges();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].w * drawn[0].h, 640 * 960);
    whole->renderFrame();
    EXPECT_TRUE(sameFrame(*kept, *whole));

    // Another frame keeping what the nodes drew takes them over; the first draws whole again.
    Ptr<OffscreenRenderer> other = OffscreenRenderer::create();
    other->renderFrameChanges();
    // Moved after the takeover, so the first frame has to find this change without its own record
    // of the nodes.
    next->children()[0]->setPosition(5, 5);
    drawn = kept->renderFrameChanges();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].w * drawn[0].h, 640 * 960);
    whole->renderFrame();
    EXPECT_TRUE(sameFrame(*kept, *whole));
}

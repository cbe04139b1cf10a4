/*
 * Gives each kit test a new world to run in: an empty store on disk, a new director with a running
 * scene, the picture sheets, and cleared records of sounds and missing assets. Much of this state
 * is shared by the whole process, so TearDown undoes it again before the next test. The helpers
 * drive that world by drawing frames and sending touches straight to the dispatcher.
 */
#include "tests/kit/KitFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/store/KeyValueStore.h"

using namespace engine;

namespace {
const char* const kSheets[] = {"alertviewimage.plist",       "main_gameimage_btn.plist",   "main_gameimage_shop1.plist",
                               "main_gameimage_temp2.plist", "main_gameimage_temp3.plist", "loading_gameimage.plist"};
}

void KitFixture::SetUp()
{
    Director::reset();
    dir = std::filesystem::temp_directory_path() / ("yugemi-kit-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    auto store = KeyValueStore::open((dir / "save.db").string(), error);
    ASSERT_TRUE(store) << error;
    KeyValueStore::install(std::move(store));

    Director& d = Director::instance();
    d.files().setRoots({YUGEMI_RESOURCE_DIR});
    d.files().setSearchPaths({"iphonehd", "particle"});
    // A fixed seed makes random choices the same in every run.
    d.setRandom(std::make_shared<RandomSource>(7));
    resetMissingReports();
    // Set before the sheets are loaded, so that a failure there is recorded too. It captures this
    // and is removed in TearDown.
    setMissingListener(
        [this](const std::string& kind, const std::string& name) { missing.push_back(kind + " " + name); });
    SpriteFrameCache::shared().clear();
    for (const char* sheet : kSheets) ASSERT_TRUE(SpriteFrameCache::shared().addSheet(sheet)) << sheet;
    AudioEngine::shared().clearCalls();

    scene = Scene::create();
    root = Layer::create();
    scene->addChild(root);
    d.runWithScene(scene);
}

void KitFixture::TearDown()
{
    // Checked first, while the list is complete; front() is evaluated only when the check fails.
    EXPECT_TRUE(missing.empty()) << "missing asset: " << missing.front();
    root.reset();
    scene.reset();
    Director::reset();
    setMissingListener(nullptr);
    resetMissingReports();
    SpriteFrameCache::shared().clear();
    AudioEngine::shared().clearCalls();
    // The store is dropped before its folder is deleted.
    KeyValueStore::install(nullptr);
    std::filesystem::remove_all(dir);
}

void KitFixture::frames(int n)
{
    // Twenty-four frames make one second; zero or a negative count draws nothing.
    for (int i = 0; i < n; ++i) Director::instance().drawFrame(1.0f / 24);
}

void KitFixture::tap(Point p)
{
    TouchDispatcher& t = Director::instance().touchDispatcher();
    // Down and up follow each other with no frame drawn in between.
    t.touchDown(p);
    t.touchUp(p);
}

Point KitFixture::centreOf(const Node* node)
{
    Rect box = node->worldBoundingBox();
    return {box.midX(), box.midY()};
}

void KitFixture::tapNode(const Node* node)
{
    // Returns before the null node would be measured.
    ASSERT_NE(node, nullptr);
    tap(centreOf(node));
}

std::vector<std::string> KitFixture::sounds()
{
    return AudioEngine::shared().takeCalls();
}

void KitFixture::addScreenButton(Point at)
{
    Ptr<MenuItemImage> button = MenuItemImage::create("tmp_btn_back.png", "", [this](Node*) { ++screenPresses; });
    ASSERT_TRUE(button);
    Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(button)});
    // The menu itself is moved, so the button inside it is centred on the given point. Its z-order
    // of 1 leaves it far below overlays at 20000.
    menu->setPosition(at);
    root->addChild(menu, 1, 1);
}

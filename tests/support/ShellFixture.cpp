/*
 * Runs the game's shell with probe screens in place of chosen tab screens, so that tests can see
 * when a screen is built, updated and destroyed. The builder is installed before the game boots;
 * the probes keep shared counts, which are set to zero for each test and checked once the game has
 * been torn down. Lookups start from the main layer and give null while there is no shell.
 */
#include "tests/support/ShellFixture.h"

#include <algorithm>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "app/TabScreenFactory.h"
#include "engine/scene/MenuItemSprite.h"

int ProbeScreen::alive = 0;
int ProbeScreen::built = 0;

engine::Ptr<ProbeScreen> ProbeScreen::create(int tag)
{
    return engine::makeObject<ProbeScreen>(tag);
}

bool ProbeScreen::init(int tag)
{
    if (!Layer::init()) return false;
    screenTag = tag;
    // Numbers start at 1, so a nonzero serial marks a probe that was counted as alive.
    serial = ++built;
    ++alive;
    return true;
}

ProbeScreen::~ProbeScreen()
{
    // A probe whose init failed was not added to the count and must not be taken off it.
    if (serial) --alive;
}

void ProbeScreen::update(float)
{
    ++updates;
}

void ShellFixture::SetUp()
{
    ProbeScreen::alive = ProbeScreen::built = 0;
    // Must come before the base setup, which boots the game and would otherwise do so without the
    // probes.
    useProbes({GameLayer::kTagStoreLayer, GameLayer::kTagStudyLayer, GameLayer::kTagRecipeLayer,
               GameLayer::kTagMigrantLayer});
    GameSession::SetUp();
}

void ShellFixture::TearDown()
{
    // The game has to be gone before the count is checked, as its screens live as long as it holds
    // them.
    GameSession::TearDown();
    TabScreenFactory::setBuilderForTests(nullptr);
    EXPECT_EQ(ProbeScreen::alive, 0) << "a screen outlived the game";
}

void ShellFixture::useProbes(const std::vector<int>& tags)
{
    probeTags_ = tags;
    TabScreenFactory::setBuilderForTests(
        [tags](int tag) -> engine::Ptr<engine::Node> {
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) return nullptr;
            return ProbeScreen::create(tag);
        },
        lists_);
}

void ShellFixture::useLists(std::function<engine::Ptr<engine::Node>(int tag)> lists)
{
    lists_ = std::move(lists);
    // The builder was installed with the previous lists, so it is installed again with the same
    // tags.
    useProbes(probeTags_);
}

void ShellFixture::startGame()
{
    tapTitle();
    // Stops as soon as the shell reports that it has started; the limit makes a shell that never
    // starts fail below.
    for (int i = 0; i < kShellFrames && !(shell() && shell()->isStarted()); ++i) driver_->runFrames(1);
    ASSERT_NE(shell(), nullptr) << "no shell after loading";
    ASSERT_TRUE(shell()->isStarted());
    driver_->runFrames(1);
}

void ShellFixture::restartGame()
{
    restart();
    startGame();
}

GameLayer* ShellFixture::shell() const
{
    HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
    return main ? dynamic_cast<GameLayer*>(main->getGameLayer()) : nullptr;
}

ProbeScreen* ShellFixture::probe(int tag) const
{
    return shell() ? dynamic_cast<ProbeScreen*>(shell()->getChildByTag(tag)) : nullptr;
}

bool ShellFixture::visible(const std::string& path) const
{
    engine::Node* node = find(path);
    EXPECT_NE(node, nullptr) << path;
    // EXPECT records the failure and goes on, so null still has to be handled here.
    return node && node->isVisible();
}

std::string ShellFixture::text(const std::string& path) const
{
    engine::Node* node = find(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? node->describe() : "";
}

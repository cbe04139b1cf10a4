// A save that fails during play is told to the player: the notice stops the game and every
// input until a retry gets what waits onto the disk; nothing the player saw is missing from
// the disk afterwards. A start on a disk without room says so before the title.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "app/GameApplication.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "app/SaveGuard.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFaults.h"
#include "kit/SaveErrorLayer.h"
#include "save/SaleStore.h"
#include "tests/support/GameSession.h"

namespace fs = std::filesystem;
namespace P = PrivateUserDefault;

namespace {

// Every entry as the file holds it, read by a second connection.
std::vector<std::string> onDisk(const std::string& path)
{
    std::string error;
    auto store = engine::KeyValueStore::open(path, error);
    std::vector<std::string> lines;
    if (!store) return {"cannot open: " + error};
    for (const auto& e : store->entries()) lines.push_back(engine::KeyValueStore::formatEntry(e));
    return lines;
}

std::vector<std::string> inMemory()
{
    std::vector<std::string> lines;
    for (const auto& e : engine::KeyValueStore::shared()->entries())
        lines.push_back(engine::KeyValueStore::formatEntry(e));
    return lines;
}

class SaveGuardTest : public GameSession {
protected:
    void TearDown() override
    {
        engine::StoreFaults::clear();
        GameSession::TearDown();
    }
    std::string savePath() const { return (dir_ / "save.db").string(); }
    SaveErrorLayer* notice() const
    {
        return main() ? dynamic_cast<SaveErrorLayer*>(main()->getChildByTag(SaveErrorLayer::kTagNotice)) : nullptr;
    }
    // Fails every sync of the disk with `error` (0: the disk works).
    void breakDisk(int error)
    {
        engine::StoreFaults::install([error](engine::StoreFaults::Operation op, const std::string&) {
            return op == engine::StoreFaults::Operation::Sync ? error : 0;
        });
    }
    void collectAFinishedSale()
    {
        const int now = static_cast<int>(driver_->now());
        for (int pos = 1; pos <= 5; ++pos) P::setStoreOnigiriNo(pos, 1);
        P::setStoreOnigiriCount(3);
        P::setStoreOnigiriPrice(100);
        P::setStoreOnigiriSetTime(now - 300);
        P::setStoreOnigiriCompTime(now - 200);
        restart();
        startGame();
        tap("\"shop_btn_get.png\"");
        driver_->runFrames(30);
    }
};

TEST_F(SaveGuardTest, AFailedSaveStopsTheGameUntilARetryPutsEverythingOnTheDisk)
{
    startGame();
    collectAFinishedSale();
    const std::vector<std::string> saved = onDisk(savePath());

    breakDisk(EIO);
    driver_->touch({160, 240});  // closes the result: the takings are booked, the sale cleared
    driver_->runFrames(1);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(main()->getMoney(), 300) << "the game shows what the player did";
    EXPECT_EQ(onDisk(savePath()), saved) << "but it is not on the disk";
    engine::Node* window = notice()->getChildByTag(SaveErrorLayer::kTagWindow);
    EXPECT_EQ(window->getChildByTag(SaveErrorLayer::kTagPath)->describe(), "保存先: " + savePath());
    EXPECT_EQ(window->getChildByTag(SaveErrorLayer::kTagMessage)->describe(),
              SaveErrorLayer::describe(engine::KeyValueStore::shared()->failure()));
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_EQ(main()->getChildByTag(HelloWorld::kTagPresentCoin), nullptr) << "no present for an unsaved attainment";

    // No input reaches the game: the lab's tab, the back key, frames and a lifecycle round.
    auto* shell = dynamic_cast<GameLayer*>(main()->getGameLayer());
    ASSERT_NE(shell, nullptr);
    std::string error;
    engine::Node* labTab = driver_->find("\"main_btn_study.png\"", error);
    ASSERT_NE(labTab, nullptr) << error;
    driver_->touch(labTab->worldBoundingBox().center());
    driver_->backKey();
    driver_->enterBackground();
    driver_->enterForeground();
    driver_->runFrames(48);
    EXPECT_EQ(shell->getStudyLayer(), nullptr);
    EXPECT_NE(shell->getStoreLayer(), nullptr);
    EXPECT_EQ(main()->getChildByTag(HelloWorld::kTagAlert), nullptr);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_EQ(engine::Director::instance().hasEnded(), false);

    // A retry while the disk still fails says so and keeps everything waiting.
    tap("30000/1/5/6");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(window->getChildByTag(SaveErrorLayer::kTagTitle)->describe(), SaveErrorLayer::kStillFailing);
    EXPECT_NE(onDisk(savePath()), inMemory());

    breakDisk(0);
    tap("30000/1/5/6");
    EXPECT_EQ(notice(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(onDisk(savePath()), inMemory()) << "nothing the player saw is missing from the disk";
    EXPECT_EQ(P::getGaugeMoney(), 300);
    EXPECT_EQ(P::getStoreOnigiriSetTime(), 0);
    // The present of the first objective opens only once the collection is on the disk.
    EXPECT_NE(main()->getChildByTag(HelloWorld::kTagPresentCoin), nullptr);
}

TEST_F(SaveGuardTest, QuitEndsTheGameWithTheNoticeUp)
{
    startGame();
    collectAFinishedSale();
    breakDisk(ENOSPC);
    driver_->touch({160, 240});
    driver_->runFrames(1);
    ASSERT_NE(notice(), nullptr);
    tap("30000/1/5/7");
    EXPECT_TRUE(driver_->hasEnded());
}

// A disk of 64 KiB: the first start says it has no room instead of showing the title, and goes
// on to the title once the disk has grown. Root only (it mounts a small memory file system).
TEST(SaveGuardStartTest, AStartWithoutRoomSaysSoBeforeTheTitle)
{
    char pattern[] = "/tmp/yugemi-small-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path mountPoint = pattern;
    if (geteuid() != 0 || mount("tmpfs", pattern, "tmpfs", 0, "size=64k") != 0) {
        fs::remove(mountPoint);
        GTEST_SKIP() << "no right to mount a small file system here";
    }
    {
        engine::DriverOptions options;
        options.savePath = (mountPoint / "save.db").string();
        options.resourceDir = YUGEMI_RESOURCE_DIR;
        options.clockStart = 1766502300;
        engine::HeadlessDriver driver([] { return std::make_unique<GameApplication>(); }, options);
        driver.setRestartHook(&GameApplication::resetGameState);
        std::string error;
        ASSERT_TRUE(driver.boot(error)) << error;
        driver.runFrames(2);
        ASSERT_NE(SaveErrorLayer::current(), nullptr);
        EXPECT_EQ(driver.root()->kind(), "Layer") << "no title behind the notice";
        ASSERT_TRUE(driver.tap("30000/1/5/6", error)) << error;
        driver.runFrames(2);
        EXPECT_NE(SaveErrorLayer::current(), nullptr) << "still no room";

        ASSERT_EQ(mount("tmpfs", pattern, "tmpfs", MS_REMOUNT, "size=4m"), 0);
        ASSERT_TRUE(driver.tap("30000/1/5/6", error)) << error;
        driver.runFrames(2);
        EXPECT_EQ(SaveErrorLayer::current(), nullptr);
        EXPECT_EQ(driver.root()->kind(), "TitleLayer");
    }
    GameApplication::resetGameState();
    umount2(pattern, MNT_DETACH);
    fs::remove(mountPoint);
}

}  // namespace

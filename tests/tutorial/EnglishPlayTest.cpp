// The game in English as an English-speaking player meets it: the opening followed by its
// balloons with every label on the way read for Japanese, and the title's switch flipped in the
// middle of a game, which shows everything in the new language and loses nothing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "catalogue/Language.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemToggle.h"
#include "kit/GameShell.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/support/JapaneseText.h"
#include "tests/tutorial/OpeningFixture.h"

namespace {

namespace P = PrivateUserDefault;

TEST(JapaneseInTextTest, FindsKanaKanjiAndFullWidthFormsButNotTheDishsName)
{
    for (const char* japanese : {"はい", "レシピ", "両", "【Stars】", "？？？", "「Make」", "５個"})
        EXPECT_TRUE(hasJapanese(japanese)) << japanese;
    for (const char* english :
         {"", "Yes", "1,200 ryō", "A set of ゆげみ", "× 12 sets", "※ No refunds ※", "Speed: ×1.50"})
        EXPECT_FALSE(hasJapanese(english)) << english;
}

class EnglishPlayTest : public OpeningFixture {
protected:
    void TearDown() override
    {
        OpeningFixture::TearDown();
        Language::pin(std::nullopt);
    }

    // Every visible label of the running scene that shows Japanese, once each, with the
    // balloon's text at the time so a failure says where it was.
    void readLabels()
    {
        std::function<void(engine::Node*)> look = [&](engine::Node* node) {
            if (!node->isVisible()) return;
            if (auto* label = dynamic_cast<engine::Label*>(node))
                if (hasJapanese(label->getString()) && japanese_.insert(label->getString()).second)
                    ADD_FAILURE() << "Japanese in a label: \"" << label->getString() << "\" (balloon: \""
                                  << balloonText() << "\")";
            for (const auto& child : node->children()) look(child.get());
        };
        if (engine::Scene* scene = engine::Director::instance().runningScene()) look(scene);
    }
    // Follows the balloons until `done`, reading the labels of every screen on the way.
    std::vector<std::string> followReading(const std::function<bool()>& done, int limit = 800)
    {
        return followUntil(
            [&] {
                readLabels();
                return done();
            },
            limit);
    }
    // Restarts and flips the title's language switch, then enters the game again.
    void flipAtTheTitle()
    {
        restart();
        ASSERT_NE(find("11/24"), nullptr) << "the title's language switch";
        tap("11/24");
        driver_->runFrames(2);
        startGame();
    }
    static bool openingDone() { return P::getTutorialProgress(1, 0) == 2; }

    std::set<std::string> japanese_;
};

TEST_F(EnglishPlayTest, TheOpeningPlayedInEnglishShowsNoJapaneseInAnyLabel)
{
    Language::pin(Language::Code::English);
    restartGame();
    readLabels();
    std::vector<std::string> seen = followReading(openingDone);
    EXPECT_TRUE(openingDone());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Congratulations on your opening!\nFrom today, you run a ゆげみ shop.");
    EXPECT_EQ(seen.back(), "Let's aim for all 100 ゆげみ recipes.");
    // The counters read in English, with the present and the takings in them.
    driver_->runFrames(2);
    readLabels();
    auto* money = main()
                      ? dynamic_cast<engine::Label*>(main()->getGameLayer()->getChildByTag(GameLayer::kTagMoneyLabel))
                      : nullptr;
    ASSERT_NE(money, nullptr);
    EXPECT_NE(money->getString().find(" ryō"), std::string::npos) << money->getString();

    // Past the opening, every tab and, from the shop, the task menu's pages.
    for (GameShell::TabKind tab : {GameShell::TabKind::kShop, GameShell::TabKind::kLab, GameShell::TabKind::kRecipeBook,
                                   GameShell::TabKind::kRewards}) {
        engine::Point at;
        ASSERT_TRUE(shell()->tabButtonPosition(tab, at));
        driver_->touch(at);
        driver_->runFrames(kFramesBetween);
        readLabels();
    }
    auto look = [&](const std::string& path) {
        tap(path);
        driver_->runFrames(kFramesBetween * 2);
        readLabels();
    };
    look("\"main_gauge_menu.png\"");
    look("\"How to Play\"");
    look("1/22/7");  // a help page
    driver_->touch({160, 240});
    driver_->runFrames(kFramesBetween);
    look("\"tmp_btn_back.png\"");
    look("\"Objectives\"");
}

TEST_F(EnglishPlayTest, TheSwitchFlippedInTheMiddleOfTheOpeningGoesOnInEnglishWithNothingLost)
{
    // Japanese up to the running research: a sale collected, a recipe on order.
    followUntil([] { return P::getStudyRecipeSetTime() > 0; });
    ASSERT_GT(P::getStudyRecipeSetTime(), 0);
    const int money = Wallet::money();
    const int64_t researchEnds = P::getStudyRecipeSetTime();
    const int sales = P::getSalesCount();

    flipAtTheTitle();
    EXPECT_EQ(P::getLanguage(), "en");
    EXPECT_EQ(Wallet::money(), money);
    EXPECT_EQ(P::getStudyRecipeSetTime(), researchEnds);
    EXPECT_EQ(P::getSalesCount(), sales);
    readLabels();
    std::vector<std::string> seen = followReading(openingDone);
    EXPECT_TRUE(openingDone()) << "the opening goes on from where it was";
    for (const std::string& text : seen) EXPECT_FALSE(hasJapanese(text)) << text;

    // And back: the Japanese is the game's own again, on every screen at once.
    flipAtTheTitle();
    EXPECT_EQ(P::getLanguage(), "ja");
    auto* counter = dynamic_cast<engine::Label*>(main()->getGameLayer()->getChildByTag(GameLayer::kTagMoneyLabel));
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->getString().ends_with("両")) << counter->getString();
}

}  // namespace

/*
 * Checks which tab the game opens on for a given tutorial state, first by asking the rule directly
 * and then by restarting the game and looking at the screen. Both tests work by writing the
 * tutorial stage and step flags into the store, which the rule reads back.
 */
#include "app/GameLayer.h"
#include "save/TutorialStore.h"
#include "tests/support/ShellFixture.h"

namespace {

using FirstTabTest = ShellFixture;

struct StageCase {
    int stage;
    std::vector<int> doneSteps;
    int tab;
};

constexpr int kShop = GameLayer::kTagStoreLayer, kLab = GameLayer::kTagStudyLayer;
constexpr int kRecipe = GameLayer::kTagRecipeLayer;

TEST_F(FirstTabTest, TheRunningTutorialStageChoosesTheFirstTab)
{
    // Stage 1 moves on flag by flag: 9 leads to the lab, 109 to the recipes, 205 back to the shop.
    // With 109 and 205 set but not 9, the shop stays, so later flags don't count without the
    // first.
    const StageCase cases[] = {
        {0, {}, kShop},         {4, {}, kShop}, {5, {}, kShop},         {7, {}, kShop},
        {1, {}, kShop},         {1, {9}, kLab}, {1, {9, 109}, kRecipe}, {1, {9, 109, 205}, kShop},
        {1, {109, 205}, kShop}, {2, {}, kShop}, {2, {3}, kLab},         {3, {}, kLab},
        {8, {}, kLab},          {6, {}, kShop}, {6, {1}, kLab},         {9, {}, kShop},
        {10, {}, kShop},        {11, {}, kLab}, {12, {}, kShop},
    };
    // Every flag a case may set, cleared before each case.
    const int flagged[][2] = {{1, 9}, {1, 109}, {1, 205}, {2, 3}, {6, 1}};
    for (const StageCase& c : cases) {
        // The cases share one store. Without this, flag 9 from the row before would still be set
        // for {109, 205}, and that gap would go untested. A new flag in the table must be added to
        // flagged too.
        for (auto& f : flagged) PrivateUserDefault::setTutorialProgress(f[0], f[1], 0);
        PrivateUserDefault::setTutorialStage(c.stage);
        for (int step : c.doneSteps) PrivateUserDefault::setTutorialProgress(c.stage, step, 1);
        EXPECT_EQ(GameLayer::firstTab(), c.tab)
            << "stage " << c.stage << " with " << c.doneSteps.size() << " steps done";
    }
}

TEST_F(FirstTabTest, StageEightOpensTheLabAndStageTenTheShop)
{
    startGame();
    ASSERT_NE(probe(kShop), nullptr) << "a first start runs stage 1";

    // A running stage is armed (the game repairs one that is not at start).
    PrivateUserDefault::setTutorialProgress(8, 0, 1);
    PrivateUserDefault::setTutorialStage(8);
    // The tab is chosen at start, so the stage has to be stored before the restart.
    restartGame();
    EXPECT_NE(probe(kLab), nullptr);
    EXPECT_EQ(probe(kShop), nullptr);
    EXPECT_EQ(text("1/20/10"), "main_btn_study_on.png");

    PrivateUserDefault::setTutorialProgress(10, 0, 1);
    PrivateUserDefault::setTutorialStage(10);
    restartGame();
    // Never a highlighted tab over an empty shell.
    EXPECT_NE(probe(kShop), nullptr);
    EXPECT_EQ(text("1/20/9"), "main_btn_shop_on.png");
    EXPECT_EQ(find("20005"), nullptr) << "the loading layer is gone";
}

}  // namespace

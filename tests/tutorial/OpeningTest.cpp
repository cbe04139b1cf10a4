#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "engine/store/KeyValueStore.h"
#include "kit/AlertLayer.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "save/ObjectiveStore.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "tests/tutorial/OpeningFixture.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/ResultLayer.h"
#include "workplace/SaleClock.h"
#include "workplace/SetPricing.h"

namespace {

namespace P = PrivateUserDefault;

const char* const kOrderSpotlight = "レシピの作成を研究所に依頼してみよかあ";
const char* const kPickARecipe = "依頼したいレシピを選んでみなね";
const char* const kBookSpotlight = "レシピが完成したねえ\n　\nレシピを受け取って「成功」か「失敗」か\n確認してみよかあ";
const char* const kLookItUp = "レシピをタップすると\n詳細がみられるからな";
const char* const kLastLine = "ゆげみレシピ100種類めざしていこなあ";

// The whole opening, from the first start to its money present.
class OpeningTest : public OpeningFixture {
public:
    using OpeningFixture::balloonText;
    // Public because the killWhen functions of kLateRestarts stand outside the class and look for
    // windows on the scene.
    HelloWorld* scene() const { return main(); }
    // Null while the lab tab is not there, so callers check it before use.
    StudyMainLayer* lab() const
    {
        auto* tab = shell() ? dynamic_cast<StudyLayer*>(shell()->getStudyLayer()) : nullptr;
        return tab ? tab->getStudyMainLayer() : nullptr;
    }

protected:
    // Key 0 is the state of the whole stage and ends at 2, while the single steps are saved as 1.
    static bool finished() { return P::getTutorialProgress(1, 0) == 2; }
    static int firstTakings() { return SetPricing::expectedTakings(SetPricing::priceOf({1, 1, 1, 1, 1})); }
    // What the opening leaves, however often it was interrupted.
    void expectTheOpeningsEnd()
    {
        EXPECT_TRUE(finished());
        EXPECT_EQ(P::getTutorialStage(), 0);
        EXPECT_EQ(P::getPossessRecipe(1, 2), 1) << "item 2 was researched";
        EXPECT_EQ(P::getSalesCount(), 1) << "one sale, collected";
        EXPECT_FALSE(SaleClock::hasSale());
        EXPECT_EQ(P::getStudyRecipeSetTime(), 0) << "the research is over";
        // Takings of 500, for example, must give 3500; a present paid twice would give 6500, and a
        // sale booked twice 4000.
        EXPECT_EQ(P::getGaugeMoney(), firstTakings() + 3000) << "the takings and the present, each once";
        EXPECT_EQ(P::getTutorialPresent(1, 204), 1);
    }
};

TEST_F(OpeningTest, ANewPlayerCompletesTheOpeningByDoingWhatTheBalloonsAsk)
{
    std::vector<std::string> seen = followUntil(finished, 800);
    expectTheOpeningsEnd();
    // The parts came in order: the shop, the lab, the recipe book.
    auto at = [&](const char* text) { return std::find(seen.begin(), seen.end(), text) - seen.begin(); };
    EXPECT_LT(at("まずは研究所へ行って、\nゆげみのレシピを増やしてみよかあ"), at(kOrderSpotlight));
    EXPECT_LT(at(kOrderSpotlight), at(kBookSpotlight));
    EXPECT_LT(at(kBookSpotlight), at(kLookItUp));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), kLastLine);

    // Nothing of the tutorial stays, and the game is the player's: the shop tab and its make
    // button answer.
    driver_->runFrames(2);
    EXPECT_FALSE(hasBlocker());
    EXPECT_EQ(balloon(), nullptr);
    // The objectives' presents the opening attained come now, and a touch takes each.
    for (int i = 0; i < 3 && scene()->getChildByTag(OverlayTags::kPresentCoin); ++i) {
        driver_->touch({160, 240});
        driver_->runFrames(2);
    }
    engine::Point shop;
    ASSERT_TRUE(shell()->tabButtonPosition(GameShell::TabKind::kShop, shop));
    driver_->touch(shop);
    driver_->runFrames(2);
    auto* tab = dynamic_cast<StoreLayer*>(shell()->getStoreLayer());
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getStoreMainLayer(), nullptr);
    engine::Node* make = tab->getStoreMainLayer()
                             ->getChildByTag(StoreMainLayerTags::kTagMenu)
                             ->getChildByTag(StoreMainLayerTags::kTagMakeButton);
    driver_->touch(make->worldBoundingBox().center());
    driver_->runFrames(2);
    EXPECT_NE(tab->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer), nullptr);
}

// Escape (or B, or the browser's back) pressed before every answer: it never leaves the
// opening's path. Where the balloon does not point at a back button it changes nothing (the
// tutorial's keys, the balloon, the screens open); where it does, it does what the tap would.
// The opening ends as it does for a player who never presses it.
TEST_F(OpeningTest, EscapeBeforeEveryAnswerChangesNothingTheBalloonDoesNotAskFor)
{
    auto tutorialKeys = [this] {
        std::string all;
        for (const auto& e : driver_->store().entries("Yugemi_Tutorial"))
            all += engine::KeyValueStore::formatEntry(e) + ";";
        return all;
    };
    std::function<void(engine::Node&, std::string&)> screens = [&](engine::Node& n, std::string& out) {
        if (!n.isVisible()) return;
        if (dynamic_cast<engine::Layer*>(&n) && !dynamic_cast<engine::Menu*>(&n) &&
            !dynamic_cast<engine::ScrollView*>(&n))
            out += n.kind() + " ";
        for (const auto& child : n.children()) screens(*child, out);
    };
    auto shownScreens = [&] {
        std::string out;
        if (engine::Node* scene = engine::Director::instance().runningScene()) screens(*scene, out);
        return out;
    };
    auto pointsAtABackButton = [this] {
        engine::Node* menu = balloon() ? balloon()->getChildByTag(AlertLayer::kTagMenu) : nullptr;
        engine::Node* ok = menu ? menu->getChildByTag(AlertLayer::kTagOk) : nullptr;
        return ok && ok->describe() == "tmp_btn_back.png";
    };
    int pressed = 0;
    for (int round = 0; round < 800 && !finished(); ++round) {
        if (balloon() && !pointsAtABackButton()) {
            const std::string text = balloonText(), keys = tutorialKeys(), open = shownScreens();
            driver_->backKey();
            driver_->runFrames(1);
            EXPECT_EQ(balloonText(), text);
            EXPECT_EQ(tutorialKeys(), keys) << text;
            EXPECT_EQ(shownScreens(), open) << text;
            ++pressed;
        }
        if (!takeRecipePresent() && !answer() && !answerGiftPointer()) driver_->runFrames(1);
        driver_->runFrames(kFramesBetween);
    }
    EXPECT_GT(pressed, 20);
    expectTheOpeningsEnd();
}

// The opening's first collection and first research attain two daily objectives. Their coin
// presents wait until the opening's talk is over: none covers a balloon or takes its tap, so
// every line is read once; then both open and each pays its coin.
TEST_F(OpeningTest, ObjectivePresentsWaitUntilTheTalkIsOver)
{
    auto presents = [this] {
        int n = 0;
        for (const auto& child : scene()->children()) n += child->tag() == OverlayTags::kPresentCoin;
        return n;
    };
    std::vector<std::string> seen;
    int framesWithBoth = 0;
    for (int round = 0; round < 800 && !finished(); ++round) {
        std::string text;
        if (takeRecipePresent())
            seen.push_back(kRecipePresent);
        else if (answer(&text))
            seen.push_back(text);
        for (int i = 0; i < kFramesBetween; ++i) {
            driver_->runFrames(1);
            if (presents() > 0 && (balloon() || hasBlocker())) ++framesWithBoth;
        }
    }
    ASSERT_TRUE(finished());
    EXPECT_EQ(framesWithBoth, 0) << "a present opened over the tutorial";
    EXPECT_EQ(P::getAttainObjective(0), 1);
    EXPECT_EQ(P::getAttainObjective(5), 1);
    for (const char* line : {"いい調子だねえ！\n売り上げが回収できたねえ",
                             "レシピの研究も時間がかかるけど・・\n今回は特別に時間を短くしよなあ"})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 1) << line;

    driver_->runFrames(2);
    EXPECT_EQ(presents(), 2) << "both presents, once the talk is over";
    const int coins = P::getGaugeCoin();
    for (int i = 0; i < 2; ++i) {
        driver_->touch({160, 240});
        driver_->runFrames(2);
    }
    EXPECT_EQ(presents(), 0);
    EXPECT_EQ(P::getGaugeCoin(), coins + 2);
}

TEST_F(OpeningTest, LeavingTheOrderListWithoutOrderingBringsBackTheOrderSpotlight)
{
    // Stops with the balloon of the order list still unanswered, so the list is open and can be
    // left.
    followUntil([this] { return balloonText() == kPickARecipe; });
    ASSERT_NE(lab(), nullptr);
    RecipeLayer* list = lab()->getRecipeLayer();
    ASSERT_NE(list, nullptr);
    list->removeThis(nullptr);  // its back button
    driver_->runFrames(2);
    EXPECT_EQ(balloonText(), kOrderSpotlight);

    // Ordering from there goes on as before, the order list's talk again first.
    std::vector<std::string> seen = followUntil([] { return P::getTutorialProgress(1, 104) == 1; });
    // Asserted before the two texts are read by index, which would be out of range in a shorter
    // list.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], kOrderSpotlight);
    EXPECT_EQ(seen[1], kPickARecipe);
    followUntil(finished, 800);
    expectTheOpeningsEnd();
}

// Progress keys that no game writes (a damaged or edited save) are repaired at start: the
// opening resumes at its nearest safe point and is played to its end as usual.
struct ImpossibleProgress {
    const char* what;
    // Written as the running tutorial stage.
    int running;
    // Steps of stage 1 to be marked done, whatever steps are missing before them.
    std::vector<int> done;
};

class OpeningRepairTest : public OpeningTest, public ::testing::WithParamInterface<ImpossibleProgress> {};

TEST_P(OpeningRepairTest, ResumesTheOpeningInsteadOfLockingThePlayer)
{
    const ImpossibleProgress& c = GetParam();
    // The keys are written into the running game's save first, and the restart makes the game read
    // them as a damaged save.
    P::setTutorialStage(c.running);
    for (int step : c.done) P::setTutorialProgress(1, step, 1);
    restartGame();
    // Checked frame by frame and without answering, so a blocker that stands alone for a single
    // frame is caught. Such a blocker would leave the player with nothing to touch.
    for (int frame = 0; frame < 48; ++frame) {
        driver_->runFrames(1);
        ASSERT_FALSE(hasBlocker() && !balloon()) << "a blocker without its balloon, frame " << frame;
    }
    ASSERT_NE(balloon(), nullptr) << "the opening goes on";
    followUntil(finished, 800);
    expectTheOpeningsEnd();
}

// In the third case step 4 is missing between 3 and 5, and 101 and 203 are set without the steps
// between them.
INSTANTIATE_TEST_SUITE_P(DamagedSaves, OpeningRepairTest,
                         ::testing::Values(ImpossibleProgress{"RunningStageThatNoTableHas", 42, {}},
                                           ImpossibleProgress{"RunningStageThatIsNotArmed", 3, {}},
                                           ImpossibleProgress{
                                               "LaterStepsDoneWithoutEarlierOnes", 1, {1, 2, 3, 5, 6, 101, 203}}),
                         [](const ::testing::TestParamInfo<ImpossibleProgress>& info) { return info.param.what; });

// A kill at a moment of the lab or recipe-book parts: the next start resumes at the safe
// point, and no present or takings come twice.
struct LateRestart {
    const char* what;
    bool (*killWhen)(OpeningTest& game);
    // Null when the first text after the restart is not fixed; the test then skips that
    // comparison.
    const char* firstLineAfter;
};

const LateRestart kLateRestarts[] = {
    {"OnTheOrderList", [](OpeningTest& g) { return g.balloonText() == kPickARecipe; }, kOrderSpotlight},
    {"OnTheOrderDialog", [](OpeningTest& g) { return g.scene()->getChildByTag(OverlayTags::kOrderDialog) != nullptr; },
     kOrderSpotlight},
    {"WhileTheResearchRuns", [](OpeningTest&) { return P::getTutorialProgress(1, 104) == 1; }, nullptr},
    {"OnTheNewRecipesCard",
     [](OpeningTest& g) {
         auto* card = dynamic_cast<OnigiriDetailLayer*>(g.scene()->getChildByTag(OverlayTags::kItemCard));
         return card && card->style() == OnigiriDetailLayer::kStyleResearched;
     },
     // The recipe was received: its card comes back with its outline (which has no words),
     // not the book to receive it a second time.
     ""},
    {"OnTheRecipeBooksCard",
     [](OpeningTest& g) {
         auto* card = dynamic_cast<OnigiriDetailLayer*>(g.scene()->getChildByTag(OverlayTags::kItemCard));
         return card && card->style() == OnigiriDetailLayer::kStyleLook;
     },
     kLookItUp},
    {"OnTheMoneyPresent",
     [](OpeningTest& g) {
         return P::getTutorialProgress(1, 203) == 1 && g.scene()->getChildByTag(ResultLayer::kTagResult) != nullptr;
     },
     kLookItUp},
    {"AfterTheMoneyPresent", [](OpeningTest&) { return P::getTutorialProgress(1, 204) == 1; },
     "もし、お金が無くなったら\n「出稼ぎ」してみなね"},
};

class OpeningRestartTest : public OpeningTest, public ::testing::WithParamInterface<LateRestart> {};

TEST_P(OpeningRestartTest, ResumesAtItsSafePointWithoutASecondPresent)
{
    const LateRestart& c = GetParam();
    // Both runs get 800 rounds, as the kill may come late and the rest may be long.
    followUntil([&] { return c.killWhen(*this); }, 800);
    restartGame();
    // The opening must still be running after the restart, or the second run would prove nothing.
    EXPECT_EQ(P::getTutorialStage(), 1);
    std::vector<std::string> seen = followUntil(finished, 800);
    ASSERT_FALSE(seen.empty());
    if (c.firstLineAfter) {
        EXPECT_EQ(seen.front(), c.firstLineAfter);
    }
    EXPECT_EQ(seen.back(), kLastLine);
    expectTheOpeningsEnd();
}

// Kills after a varying number of balloons, all through the opening, as for a player whose
// phone keeps dying; the parameter picks where in the list of gaps the run begins.
class OpeningKilledOftenTest : public OpeningTest, public ::testing::WithParamInterface<int> {};

TEST_P(OpeningKilledOftenTest, EndsAsAnUninterruptedOpeningDoes)
{
    static const int kGaps[] = {17, 5, 23, 9, 30, 3, 14, 21, 8, 26, 12, 19};
    constexpr int kGapCount = static_cast<int>(sizeof kGaps / sizeof kGaps[0]);
    // next walks through the gaps and wraps around: from 7 the kills come after 21, 8, 26, 12 and
    // 19 balloons, then after 17 from the start of the list.
    int next = GetParam(), sinceKill = 0, kills = 0;
    // The bound ends a run that gets stuck, and the end check below then fails.
    for (int round = 0; round < 3000 && !finished(); ++round) {
        // Rounds without a balloon do not count towards the gap.
        if (answer()) ++sinceKill;
        // Equality is enough, because sinceKill grows by at most one a round and returns to zero
        // at a kill. After as many kills as there are gaps, the opening runs on undisturbed.
        if (kills < kGapCount && sinceKill == kGaps[next % kGapCount]) {
            restartGame();
            ++kills;
            ++next;
            sinceKill = 0;
            continue;
        }
        driver_->runFrames(kFramesBetween);
    }
    // Guards the test itself: a run that ended with fewer kills would say little about
    // interruptions.
    EXPECT_GE(kills, 3) << "the opening was interrupted several times";
    expectTheOpeningsEnd();
}

// The first kills come after 17, 30 and 21 balloons.
INSTANTIATE_TEST_SUITE_P(AtVaryingMoments, OpeningKilledOftenTest, ::testing::Values(0, 4, 7));

INSTANTIATE_TEST_SUITE_P(KilledLateInTheOpening, OpeningRestartTest, ::testing::ValuesIn(kLateRestarts),
                         [](const ::testing::TestParamInfo<LateRestart>& info) { return info.param.what; });

}  // namespace

// The back key (Escape, a gamepad's B, the browser's back button) and the mouse wheel on every
// kind of screen of the real game, driven as a player would: the back key closes the topmost
// thing that has a back or close control, exactly as a tap on that control would, and does
// nothing where there is none; the wheel scrolls each list and scroll view as a drag would.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bridge/NativeInterface.h"
#include "common/Departments.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/TableView.h"
#include "kit/ActivityNotice.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/support/GameSession.h"

using engine::Node;
using engine::Point;
using engine::ScrollView;

namespace {

class BackKeyAndWheelTest : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        startGame();
        skipOpening();
        driver_->runFrames(24);
    }

    Node* shown(const std::string& kind) const { return shownKind(kind); }
    void tapNode(Node* node)
    {
        ASSERT_NE(node, nullptr);
        driver_->touch(node->worldBoundingBox().center());
        frames(1);
    }
    // The first list or scroll view inside `screen`.
    static ScrollView* scrollIn(Node& screen)
    {
        if (auto* view = dynamic_cast<ScrollView*>(&screen); view && view->isVisible()) return view;
        for (const auto& child : screen.children())
            if (ScrollView* found = scrollIn(*child)) return found;
        return nullptr;
    }
    void back()
    {
        driver_->backKey();
        driver_->runFrames(24);
    }
    void frames(int n) { driver_->runFrames(n); }

    // --- the ways to each screen -----------------------------------------------------------
    void openSetBuilder() { tap("\"shop_btn_make_1.png\""); }
    void openLab() { tap("\"main_btn_study.png\""); }
    void openOrderList()
    {
        openLab();
        tap("\"study_btn_make.png\"");
    }
    void openRecipeBook() { tap("\"main_btn_recipe.png\""); }
    void openTaskMenu() { tap("\"main_gauge_menu.png\""); }
    void openHelpList()
    {
        openTaskMenu();
        tap("\"遊び方\"");
    }
    void openHelpPage(size_t row = 0)
    {
        openHelpList();
        auto* list = dynamic_cast<engine::TableView*>(scrollIn(*shown("HowToPlayListLayer")));
        ASSERT_TRUE(list && list->liveCells().size() > row);
        tapNode(list->liveCells()[row].get());
    }
    // A help page whose text is longer than its paper (by a little: the pages are short).
    void openLongHelpPage()
    {
        openHelpList();
        auto* list = dynamic_cast<engine::TableView*>(scrollIn(*shown("HowToPlayListLayer")));
        ASSERT_NE(list, nullptr);
        for (size_t row = 0; row < list->liveCells().size(); ++row) {
            tapNode(list->liveCells()[row].get());
            Node* page = shown("HowToPlayDetailLayer");
            ScrollView* view = page ? scrollIn(*page) : nullptr;
            if (view && view->minContainerOffset().y < view->maxContainerOffset().y) return;
            tapNode(page);
        }
    }
    void openObjectives()
    {
        openTaskMenu();
        tap("\"目標\"");
    }
    // The shop floor rebuilt with its investment and hiring buttons open.
    void unlockShopButtons()
    {
        PrivateUserDefault::setFunctionStoreInvest(1);
        PrivateUserDefault::setFunctionStoreEmployee(1);
        openLab();
        tap("\"main_btn_shop.png\"");
    }
    void openInvestment()
    {
        unlockShopButtons();
        tap("\"shop_up.png\"");
    }
    void openHiring()
    {
        unlockShopButtons();
        tap("\"shop_staff_2.png\"");
    }
    // The set builder on its recommended sets, open after five levels of market research.
    void openRecommendedSets()
    {
        PrivateUserDefault::setFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch), 1);
        PrivateUserDefault::setLevelStore(departmentKind(ShopDepartment::kMarketResearch), 5);
        openSetBuilder();
        tap("\"study_btn_reco.png\"");
    }
    void openCard()
    {
        openRecipeBook();
        tap("\"tmp_recipe_piece.png\"");
    }
    // A set of five of the first recipe, and the question whether to sell it.
    void openSaleQuestion()
    {
        openSetBuilder();
        for (int i = 0; i < 5; ++i) tap("\"tmp_recipe_piece.png\"");
        tap("\"shop_btn_sell.png\"");
    }
};

TEST_F(BackKeyAndWheelTest, OnEveryScreenWithABackOrCloseButtonTheBackKeyDoesWhatThatButtonDoes)
{
    struct Case {
        const char* screen;
        std::function<void()> open;
        const char* closes;  // the kind that goes
        const char* leaves;  // the kind shown after it
    };
    const std::vector<Case> cases = {
        {"set builder", [this] { openSetBuilder(); }, "StoreSetOnigiriLayer", "StoreMainLayer"},
        {"order list", [this] { openOrderList(); }, "RecipeLayer", "StudyMainLayer"},
        {"investment", [this] { openInvestment(); }, "StoreInvestLayer", "StoreMainLayer"},
        {"hiring", [this] { openHiring(); }, "StoreEmployeeLayer", "StoreMainLayer"},
        {"task menu", [this] { openTaskMenu(); }, "CatalogLayer", "StoreMainLayer"},
        {"help list", [this] { openHelpList(); }, "HowToPlayListLayer", "CatalogLayer"},
        {"help page", [this] { openHelpPage(); }, "HowToPlayDetailLayer", "HowToPlayListLayer"},
        {"objective list", [this] { openObjectives(); }, "ObjectiveListLayer", "CatalogLayer"},
        {"item card", [this] { openCard(); }, "OnigiriDetailLayer", "RecipeLayer"},
        {"sale question", [this] { openSaleQuestion(); }, "AlertLayerSales", "StoreSetOnigiriLayer"},
        {"locked button's hint", [this] { tap("\"shop_up.png\""); }, "AlertLayer", "StoreMainLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        c.open();
        ASSERT_NE(shown(c.closes), nullptr) << "the screen did not open";
        sounds();
        back();
        EXPECT_EQ(shown(c.closes), nullptr);
        EXPECT_NE(shown(c.leaves), nullptr);
        EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3") || c.closes == std::string("HowToPlayDetailLayer") ||
                    c.closes == std::string("OnigiriDetailLayer"))
            << "the button's own sound, as for a tap";
    }
}

TEST_F(BackKeyAndWheelTest, TheTopmostThingClosesFirstAPresentOverANoticeOverACardOverAScreen)
{
    openCard();
    // Sharing the item, answered as the desktop's activity answers it (the test's bridge has none
    // behind it): the share went out, and a notice says where it was saved. The day's sharing
    // objective brings its present.
    tap("300/\"title_icon_twitter.png\"");
    NativeInterface::didTwitter(true);
    ActivityNotice::show("シェアする文と画像を\nここに保存したよ");
    frames(24);
    ASSERT_NE(shown("ActivityNotice"), nullptr);
    ASSERT_NE(shown("PresentOnigiriCoinLayer"), nullptr);
    const int coins = Wallet::coins();
    back();
    EXPECT_EQ(shown("PresentOnigiriCoinLayer"), nullptr);
    EXPECT_GT(Wallet::coins(), coins) << "closed as a tap closes it: paid";
    EXPECT_NE(shown("ActivityNotice"), nullptr);
    back();
    EXPECT_EQ(shown("ActivityNotice"), nullptr);
    EXPECT_NE(shown("OnigiriDetailLayer"), nullptr);
    back();
    EXPECT_EQ(shown("OnigiriDetailLayer"), nullptr);
    // The recipe book is a tab of its own, with no back button: it stays.
    back();
    EXPECT_NE(shown("RecipeLayer"), nullptr);
}

TEST_F(BackKeyAndWheelTest, AnOrderQuestionAnswersNo)
{
    openOrderList();
    driver_->touch({160, 328});  // 002, not yet researched
    frames(1);
    tap("300/\"study_btn_make.png\"");
    ASSERT_NE(shown("AlertLayerOrderRecipe"), nullptr);
    back();
    EXPECT_EQ(shown("AlertLayerOrderRecipe"), nullptr);
    EXPECT_EQ(PrivateUserDefault::getStudyRecipeNo(), 0) << "no research was ordered";
    EXPECT_NE(shown("RecipeLayer"), nullptr);
}

TEST_F(BackKeyAndWheelTest, AScreenWithoutABackButtonIgnoresItAndAGamepadsBIsTheSameKey)
{
    const std::string before = shown("StoreMainLayer") ? "shop" : "";
    ASSERT_EQ(before, "shop");
    calls();
    back();
    EXPECT_NE(shown("StoreMainLayer"), nullptr);
    EXPECT_TRUE(calls().empty()) << "not the title's exit offer";
    openSetBuilder();
    engine::Director::instance().controlFocus().perform(engine::ControlFocus::Command::Back);
    frames(24);
    EXPECT_EQ(shown("StoreSetOnigiriLayer"), nullptr);
    EXPECT_NE(shown("StoreMainLayer"), nullptr);
}

TEST_F(BackKeyAndWheelTest, TheWheelScrollsEveryListAndScrollViewAsADragWould)
{
    struct Case {
        const char* list;
        std::function<void()> open;
        const char* screen;
    };
    const std::vector<Case> cases = {
        {"set builder", [this] { openSetBuilder(); }, "StoreSetOnigiriLayer"},
        {"recommended sets", [this] { openRecommendedSets(); }, "StoreSetOnigiriLayer"},
        {"recipe book", [this] { openRecipeBook(); }, "RecipeLayer"},
        {"order list", [this] { openOrderList(); }, "RecipeLayer"},
        {"hiring", [this] { openHiring(); }, "StoreEmployeeLayer"},
        {"help list", [this] { openHelpList(); }, "HowToPlayListLayer"},
        {"help page", [this] { openLongHelpPage(); }, "HowToPlayDetailLayer"},
        {"objective list", [this] { openObjectives(); }, "ObjectiveListLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        TearDown();
        SetUp();
        c.open();
        Node* screen = shown(c.screen);
        ASSERT_NE(screen, nullptr) << "the screen did not open";
        ScrollView* view = scrollIn(*screen);
        ASSERT_NE(view, nullptr);
        ASSERT_LT(view->minContainerOffset().y, view->maxContainerOffset().y) << "the content is longer than its view";
        const Point at = view->worldBoundingBox().center();
        const float top = view->contentOffset().y;
        driver_->wheel(at, {0, -1});
        frames(1);
        const float moved = view->contentOffset().y - top;
        EXPECT_FLOAT_EQ(moved, std::min(ScrollView::kWheelStep, view->maxContainerOffset().y - top))
            << "one notch down";
        // A drag of the same length the other way brings it back: the wheel is a drag's twin
        // (a drag of ten points or less would be a tap).
        if (moved > 10) {
            driver_->drag({at.x, at.y}, {at.x, at.y - moved}, 4);
            frames(1);
            EXPECT_FLOAT_EQ(view->contentOffset().y, top);
        }
        EXPECT_NE(shown(c.screen), nullptr) << "scrolling opened or closed nothing";
        driver_->wheel(at, {0, 50});
        frames(1);
        EXPECT_FLOAT_EQ(view->contentOffset().y, view->minContainerOffset().y) << "no further than the top";
    }
}

TEST_F(BackKeyAndWheelTest, TheWheelDoesNotScrollAListUnderADialog)
{
    openOrderList();
    ScrollView* view = scrollIn(*shown("RecipeLayer"));
    ASSERT_NE(view, nullptr);
    tap("\"tmp_recipe_piece.png\"");
    ASSERT_NE(shown("OnigiriDetailLayer"), nullptr);
    const float before = view->contentOffset().y;
    driver_->wheel(view->worldBoundingBox().center(), {0, -3});
    frames(1);
    EXPECT_EQ(view->contentOffset().y, before);
}

}  // namespace

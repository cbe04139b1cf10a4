/*
 * Opens the lab's recipe book in the running game and checks its grid, its item cards, the
 * purchase by coins and the sharing of a picture. Possession and coins are written to the stores
 * first; then a tile is tapped and the card that comes up is read by its child tags. A purchase
 * goes on from the card to a confirm window, and the book below must show the new percentage
 * without being reopened.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableView.h"
#include "kit/AlertLayerEx.h"
#include "lab/RecipeLayer.h"
#include "lab/RecipeLayerTags.h"
#include "save/ResearchStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/lab/LabFixture.h"
#include "workplace/ItemShare.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/OnigiriDetailLayerTags.h"
#include "workplace/StoreListCell.h"

namespace {

namespace P = PrivateUserDefault;
namespace Card = OnigiriDetailLayerTags;
constexpr int kCoinOnly = 8;  // cost 5

// The text helpers turn a missing node into an empty string, so a comparison fails with a readable
// message instead of following a null pointer. The card itself must be open before cardText is
// called.
class RecipeBookTest : public LabFixture {
protected:
    std::string percentText() const
    {
        engine::Node* plate = recipeBook()->getChildByTag(RecipeLayerTags::kCompletePlate);
        return plate ? plate->getChildByTag(RecipeLayerTags::kPercent)->describe() : "";
    }
    std::string cardText(int tag) const
    {
        engine::Node* n = card()->getChildByTag(tag);
        return n ? n->describe() : "";
    }
    // Down at `at`, out by `distance` points and back, up where it started.
    void outAndBack(engine::Point at, float distance)
    {
        // Raw touches are sent because the way between down and up is what counts. The finger is
        // lifted where it went down, so a check of the end points alone would take any such
        // gesture for a tap.
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(at);
        touches.touchMove({at.x + distance, at.y});
        touches.touchMove(at);
        touches.touchUp(at);
        driver_->runFrames(1);
    }
};

TEST_F(RecipeBookTest, TheCompletionPlateShowsThePercentageOwned)
{
    ownItems(1, 37);
    openRecipeBook();
    EXPECT_EQ(percentText(), "37");
    P::setPossessRecipe(1, 100, 1);
    // The possession was written behind the book's back, so the book is opened again before the
    // plate is read. With 100 items, one more item is one more percent.
    openRecipeBook();
    EXPECT_EQ(percentText(), "38");
}

TEST_F(RecipeBookTest, TheGridHas34RowsTheLastWithOneTile)
{
    openRecipeBook();
    engine::TableView* grid = recipeBook()->grid();
    // 100 items at three to a row fill 33 rows and leave one item for a 34th.
    ASSERT_EQ(grid->numberOfCells(), 34);
    grid->setContentOffset({0, 0});  // the bottom
    driver_->runFrames(1);
    auto* last = dynamic_cast<StoreListCell*>(grid->cellAtIndex(33));
    ASSERT_NE(last, nullptr);
    // Row 33 begins with item 33 * 3 + 1 = 100. The two places after it still have tiles, but
    // hidden ones, so a touch there must not open a card for an item that does not exist.
    EXPECT_TRUE(last->getOnigiriMenuItem(33, 0)->isVisible());
    EXPECT_FALSE(last->getOnigiriMenuItem(33, 1)->isVisible());
    EXPECT_FALSE(last->getOnigiriMenuItem(33, 2)->isVisible());
    // Touching where item 101 would be opens nothing.
    driver_->touch(last->getOnigiriMenuItem(33, 1)->worldBoundingBox().center());
    driver_->runFrames(1);
    EXPECT_EQ(card(), nullptr);
}

// The limit for a tap lies between the two distances tried: 4 points of drift still open the card,
// 11 do not, even though the finger comes back.
TEST_F(RecipeBookTest, OnlyATapOpensACard)
{
    openRecipeBook();
    const engine::Point at = tileCentre(recipeBook(), 1);
    outAndBack(at, 11);
    EXPECT_EQ(card(), nullptr) << "11 points out and back is no tap";
    outAndBack(at, 4);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->item(), 1);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleLook);
    EXPECT_EQ(card()->getChildByTag(Card::kMenu)->getChildByTag(Card::kBuyButton), nullptr);
    // The card shows the item's own picture drawn at the card's size, not the list's enlarged.
    engine::Node* picture = card()->getChildByTag(Card::kPictureFrame)->getChildByTag(Card::kPicture);
    EXPECT_EQ(picture->describe(), "o_card_001.png");
    EXPECT_FLOAT_EQ(picture->scale(), 1);
}

TEST_F(RecipeBookTest, AnUnknownItemShowsOnlyQuestionMarks)
{
    // With stars unlocked, the unknown item must show a question mark in the star's place and the
    // known one its star.
    P::setFunctionStar(1);
    openRecipeBook();
    tapTile(recipeBook(), 5);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(cardText(Card::kName), "？？？？？？？");
    EXPECT_EQ(cardText(Card::kPrice), "？？？？？");
    EXPECT_EQ(card()->getChildByTag(Card::kPictureFrame)->getChildByTag(Card::kPicture)->describe(),
              "tmp_question_o.png");
    EXPECT_EQ(card()->getChildByTag(Card::kStarSprite), nullptr);
    EXPECT_NE(card()->getChildByTag(Card::kStarQuestion), nullptr);
    EXPECT_EQ(card()->getChildByTag(Card::kPictureFrame)->getChildByTag(Card::kRankBadge), nullptr)
        << "the rank shows on order cards only";
    // Closes the first card, so that the next tap reaches the list.
    driver_->touch({160, 240});
    driver_->runFrames(1);

    // Item 1 is known from the start, which makes it the counterpart to item 5.
    tapTile(recipeBook(), 1);
    EXPECT_EQ(cardText(Card::kName), "むすび昆布");
    EXPECT_EQ(cardText(Card::kPrice), "20両");
    EXPECT_NE(card()->getChildByTag(Card::kStarSprite), nullptr);
}

TEST_F(RecipeBookTest, TheTilesTextStaysClearOfTheTilesEdges)
{
    // A known item's name and price (two lines), an unknown item's question marks.
    ownItems(1, 4);
    openRecipeBook();
    // Items 1 and 2 are owned, 5 and 6 are not, so both kinds of text are measured.
    for (int no : {1, 2, 5, 6}) {
        SCOPED_TRACE(no);
        tileCentre(recipeBook(), no);
        auto* cell = dynamic_cast<StoreListCell*>(recipeBook()->grid()->cellAtIndex((no - 1) / 3));
        ASSERT_NE(cell, nullptr);
        engine::Node* tile = cell->getOnigiriMenuItem(0, (no - 1) % 3);
        auto* text = dynamic_cast<engine::Label*>(tile->getChildByTag(StoreListCell::kTagText));
        ASSERT_NE(text, nullptr);
        const engine::Rect t = tile->worldBoundingBox();
        // The label's box need not be as large as its text. The drawn edge is therefore worked out
        // from the centre and half the text size: a text 40 wide, centred at x = 50, ends at 70.
        const engine::Point c = text->worldBoundingBox().center();
        // The lines as drawn, centred in the label's box, keep off the tile's frame.
        EXPECT_GE(c.y - text->textSize().height / 2, t.minY() + 2) << text->getString();
        EXPECT_LE(c.x + text->textSize().width / 2, t.maxX() - 2) << text->getString();
    }
}

TEST_F(RecipeBookTest, ACoinOnlyRecipeIsBoughtForExactlyItsCost)
{
    // One coin below the cost of 5, the closest case that must still be refused.
    Wallet::setCoins(4);
    openRecipeBook();
    tapTile(recipeBook(), kCoinOnly);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleBuy);
    pressOverlay(OverlayTags::kItemCard, Card::kMenu, Card::kBuyButton);
    EXPECT_EQ(overlay(OverlayTags::kItemCard), nullptr);
    ASSERT_NE(overlay(OverlayTags::kConfirmWindow), nullptr) << "the player hears that the coins do not suffice";
    EXPECT_EQ(overlay(OverlayTags::kConfirmWindow)
                  ->getChildByTag(AlertLayerEx::kTagMenu)
                  ->getChildByTag(AlertLayerEx::kTagNo),
              nullptr)
        << "a notice, not a question";
    pressOverlay(OverlayTags::kConfirmWindow, AlertLayerEx::kTagMenu, AlertLayerEx::kTagYes);
    EXPECT_EQ(Wallet::coins(), 4);
    EXPECT_EQ(P::getPossessRecipe(1, kCoinOnly), 0);
    // No item stays on offer after the refusal, so a later purchase cannot pick up this one.
    EXPECT_EQ(P::getBuyRecipeNo(), 0);

    Wallet::setCoins(6);
    tapTile(recipeBook(), kCoinOnly);
    pressOverlay(OverlayTags::kItemCard, Card::kMenu, Card::kBuyButton);
    pressOverlay(OverlayTags::kConfirmWindow, AlertLayerEx::kTagMenu, AlertLayerEx::kTagYes);
    // 6 - 5 = 1: the refused attempt before has left no second charge behind.
    EXPECT_EQ(Wallet::coins(), 1);
    EXPECT_EQ(P::getPossessRecipe(1, kCoinOnly), 1);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleBought);
    // Item 1 was owned already, so the purchase makes two of 100, and the open book shows it at
    // once.
    EXPECT_EQ(percentText(), "2");
}

TEST_F(RecipeBookTest, SharingSavesTheItemsPictureAloneOnWhite)
{
    openRecipeBook();
    tapTile(recipeBook(), 1);
    // Read and dropped, so that the next read holds what the share button causes.
    calls();
    pressOverlay(OverlayTags::kItemCard, Card::kMenu, Card::kShareButton);
    const std::string path = card()->sharedPicturePath();
    EXPECT_EQ(path, (dir_ / ItemShare::kFileName).string());
    const std::vector<std::string> bridge = calls();
    EXPECT_TRUE(has(bridge, "reportFlurryWithEvent(\"D_TWITTER\")"));
    EXPECT_TRUE(has(bridge, "launchTwitter(3, 1, \"m\", \"" + path + "\")"));

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // In this format the bytes lie as red, green, blue, alpha on any machine, which the pixel
    // reader below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check that follows, because a failed ASSERT leaves the test at once.
    SDL_FreeSurface(png);
    ASSERT_NE(rgba, nullptr);
    // The item picture is 64 x 64 points, drawn at twice that.
    EXPECT_EQ(rgba->w, 128);
    EXPECT_EQ(rgba->h, 128);
    auto pixel = [rgba](int x, int y) {
        // A row may be padded, so rows are stepped by pitch and not by width * 4; within a row a
        // pixel takes four bytes.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::array<int, 4>{255, 255, 255, 255})) << "an opaque white corner";
    EXPECT_EQ(pixel(127, 127)[3], 255);
    const auto middle = pixel(64, 64);
    // White corners alone would also pass for an empty picture, so the middle must differ from
    // white.
    EXPECT_NE(middle, (std::array<int, 4>{255, 255, 255, 255})) << "the item is drawn";
    SDL_FreeSurface(rgba);
}

// The inner folder keeps the outer one from being empty, so it cannot simply be deleted like a
// file to make room for the picture.
TEST_F(RecipeBookTest, APictureThatCannotBeSavedIsNotShared)
{
    // A folder where the picture's file should be: it cannot be written.
    std::filesystem::create_directories(dir_ / ItemShare::kFileName / "x");
    openRecipeBook();
    tapTile(recipeBook(), 1);
    calls();
    pressOverlay(OverlayTags::kItemCard, Card::kMenu, Card::kShareButton);
    for (const std::string& call : calls()) EXPECT_EQ(call.find("launchTwitter"), std::string::npos) << call;
    EXPECT_NE(overlay(OverlayTags::kConfirmWindow), nullptr) << "the player is told";
    // The failure costs the player nothing but the share: the card stays open under the notice.
    EXPECT_NE(card(), nullptr);
}

}  // namespace

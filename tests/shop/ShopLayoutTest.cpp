// The shop floor as a player sees it, measured on the real game's node tree and frames: the
// goods on the counter stay in view, the shopkeeper stands visibly behind the counter, and the
// signs keep apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "shop/GuestSprite.h"
#include "shop/StarShow.h"
#include "shop/StarShowPlayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "tests/shop/ShopFloorFixture.h"
#include "tests/support/FrameDifference.h"

using engine::Node;
using engine::Rect;

namespace {

// No guest, register or button may hide more than this share of a piece on the counter.
constexpr double kMostCovered = 0.25;
constexpr int kHiredStaffLevel = 5;

// The share of `piece`'s box that `other`'s box covers.
double coveredShare(const Rect& piece, const Rect& other)
{
    float w = std::min(piece.maxX(), other.maxX()) - std::max(piece.minX(), other.minX());
    float h = std::min(piece.maxY(), other.maxY()) - std::max(piece.minY(), other.minY());
    if (w <= 0 || h <= 0 || piece.size.width <= 0 || piece.size.height <= 0) return 0;
    return (w * h) / (piece.size.width * piece.size.height);
}

bool overlap(const Rect& a, const Rect& b)
{
    return coveredShare(a, b) > 0;
}

class ShopLayoutTest : public ShopFloorFixture {
protected:
    // The shop at `level`, with a sale of `seconds` and, when `staff` is above 0, that staff
    // level hired `staffStartedAgo` seconds ago.
    void openShopAt(int level, int seconds, int staff = 0, int staffStartedAgo = 0)
    {
        PrivateUserDefault::setLevelStore(1, level);
        storeSale(seconds);
        PrivateUserDefault::setStoreOnigiriLevel(level);
        if (staff > 0) {
            PrivateUserDefault::setManageEmployeeSetLevel(staff);
            PrivateUserDefault::setManageEmployeeSetTime(static_cast<int>(driver_->now()) - staffStartedAgo);
        }
        openShop();
    }
    Node* child(int tag) const { return screen()->getChildByTag(tag); }
    Node* button(int tag) const
    {
        Node* menu = child(StoreMainLayerTags::kTagMenu);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    std::vector<Node*> goods() const
    {
        std::vector<Node*> out;
        if (Node* menu = child(StoreMainLayerTags::kTagItemMenu))
            for (const auto& item : menu->children()) out.push_back(item.get());
        return out;
    }
    // What is drawn over the counter: the guests, the register and every button of the floor.
    std::vector<Node*> thingsOverTheCounter() const
    {
        std::vector<Node*> out;
        for (int k = 0; k < StoreMainLayerTags::kGuestCount; ++k)
            if (Node* g = screen()->guest(k)) out.push_back(g);
        if (Node* menu = child(StoreMainLayerTags::kTagMenu))
            for (const auto& b : menu->children()) out.push_back(b.get());
        return out;
    }
    // Fails on every visible guest, register or button that covers too much of a piece; keeps
    // the largest share seen.
    void expectGoodsInView(const std::string& when)
    {
        for (Node* piece : goods())
            for (Node* other : thingsOverTheCounter()) {
                if (!other->isVisible()) continue;
                double share = coveredShare(piece->worldBoundingBox(), other->worldBoundingBox());
                mostCovered_ = std::max(mostCovered_, share);
                EXPECT_LE(share, kMostCovered) << when << ": " << other->describe() << " covers " << piece->describe()
                                               << " at " << piece->worldBoundingBox().center().x;
            }
    }
    // Runs `seconds` of frames, checking the goods after every other frame; true when a guest
    // stood at the counter meanwhile.
    bool watch(double seconds, const std::string& when)
    {
        bool stood = false;
        for (int f = 0; f < seconds * 24 && !HasFailure(); f += 2) {
            driver_->runFrames(2);
            expectGoodsInView(when);
            for (int k = 0; k < StoreMainLayerTags::kGuestCount; ++k)
                if (GuestSprite* g = screen()->guest(k)) stood = stood || g->moveState == GuestSprite::kStateWait;
        }
        return stood;
    }
    double mostCovered_ = 0;
};

TEST_F(ShopLayoutTest, NoGuestRegisterOrButtonHidesAQuarterOfAPieceDuringTheSaleOrSoldOut)
{
    struct Case {
        int level, staff;
    } cases[] = {{1, 0}, {10, kHiredStaffLevel}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shop level " + std::to_string(c.level));
        openShopAt(c.level, 100, c.staff);
        ASSERT_EQ(goods().size(), 5u);
        EXPECT_TRUE(watch(95, "during the sale")) << "no guest came up to the counter";
        driver_->runFrames(24 * 6);
        ASSERT_TRUE(button(StoreMainLayerTags::kTagRegister)->isVisible()) << "sold out";
        ASSERT_TRUE(button(StoreMainLayerTags::kTagCollectButton)->isVisible());
        watch(8, "sold out");
    }
    RecordProperty("mostCoveredShare", std::to_string(mostCovered_));
}

TEST_F(ShopLayoutTest, TheShopkeeperAndHiredStaffShowAtLeastHalfTheirHeightAboveTheCounter)
{
    for (int staff : {0, kHiredStaffLevel}) {
        SCOPED_TRACE("staff level " + std::to_string(staff));
        openShopAt(1, 600, staff);
        Node* person = child(StoreMainLayerTags::kTagPerson);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->describe(), "shop_hire_" + std::to_string(staff) + "_1.png");
        // Every row of the picture in which any of its pixels reaches the screen.
        FrameDifference shown = FrameDifference::of({person}, person->worldBoundingBox());
        ASSERT_GT(shown.rows, 0);
        EXPECT_GE(shown.shareOfRowsShown(), 0.5) << shown.rowsShown << " of " << shown.rows << " rows show";
        EXPECT_LT(shown.rowsShown, shown.rows) << "the counter hides the feet: the person stands behind it";
        // The goods stand in front of the person, on the counter.
        EXPECT_GT(child(StoreMainLayerTags::kTagItemMenu)->zOrder(), person->zOrder());
        EXPECT_GT(child(StoreMainLayerTags::kTagCounter)->zOrder(), person->zOrder());
    }
}

TEST_F(ShopLayoutTest, TheSignsKeepApartFromEachOtherAndFromTheButtons)
{
    // During a sale with the staff at work, then sold out with the staff gone home.
    struct Case {
        const char* when;
        int saleSeconds, staffStartedAgo;
    } cases[] = {{"staff at work", 3600, 0}, {"sold out, staff gone home", -10, 24 * 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        openShopAt(10, c.saleSeconds, kHiredStaffLevel, c.staffStartedAgo);
        std::vector<Node*> signs;
        for (int tag :
             {StoreMainLayerTags::kTagShopName, StoreMainLayerTags::kTagLevelSign, StoreMainLayerTags::kTagSoldOut,
              StoreMainLayerTags::kTagTimer, StoreMainLayerTags::kTagStaffTimer, StoreMainLayerTags::kTagStaffHome})
            if (Node* n = child(tag); n && n->isVisible()) signs.push_back(n);
        EXPECT_GE(signs.size(), 4u);
        for (size_t i = 0; i < signs.size(); ++i)
            for (size_t j = i + 1; j < signs.size(); ++j)
                EXPECT_FALSE(overlap(signs[i]->worldBoundingBox(), signs[j]->worldBoundingBox()))
                    << signs[i]->describe() << " and " << signs[j]->describe();
        for (Node* sign : signs)
            for (Node* b : thingsOverTheCounter()) {
                if (!b->isVisible() || screen()->guest(0) == b || screen()->guest(1) == b) continue;
                // The went-home sign hangs on its own button (and on the hint item under it, which
                // draws nothing).
                const bool staffButton = b->tag() == StoreMainLayerTags::kTagStaffButton || b->describe().empty();
                if (sign->tag() == StoreMainLayerTags::kTagStaffHome && staffButton) continue;
                EXPECT_FALSE(overlap(sign->worldBoundingBox(), b->worldBoundingBox()))
                    << sign->describe() << " and " << b->describe();
            }
    }
}

TEST_F(ShopLayoutTest, TheSaleStarsShowBetweenTheLevelSignAndTheSaleBoardsHeading)
{
    for (int level : {1, 10}) {
        SCOPED_TRACE(level);
        openShopAt(level, 3600);
        StarShowPlayer::play(*screen(), StarShow::kMaxStars);
        driver_->runFrames(1);
        // The board's heading (本日のゆげみ) is painted under its top edge, 128 points below the
        // top of the 480-point wall picture.
        const Rect wall = child(StoreMainLayerTags::kTagCounterBack)->worldBoundingBox();
        const float boardTop = wall.maxY() - wall.size.height * 128 / 480;
        std::vector<Rect> stars;
        for (int i = 0; i < StarShow::kMaxStars; ++i) {
            Node* star = child(StoreMainLayerTags::kTagStar + i);
            ASSERT_NE(star, nullptr);
            stars.push_back(star->worldBoundingBox());
        }
        for (size_t i = 0; i < stars.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(stars[i].minY(), boardTop);
            EXPECT_GE(stars[i].size.height, 16) << "still a star to see";
            for (Node* other :
                 {child(StoreMainLayerTags::kTagLevelSign), child(StoreMainLayerTags::kTagShopName),
                  button(StoreMainLayerTags::kTagInvestButton), button(StoreMainLayerTags::kTagStaffButton)})
                EXPECT_FALSE(overlap(stars[i], other->worldBoundingBox())) << other->describe();
            if (i > 0) {
                EXPECT_FALSE(overlap(stars[i], stars[i - 1]));
            }
        }
    }
}

}  // namespace

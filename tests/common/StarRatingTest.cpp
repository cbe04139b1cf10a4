/*
 * Checks how a set of five item numbers is rated with one to five stars, and tests the helpers
 * that count repeats, match a list and build a key for a set. SetUp writes a small catalogue with
 * known stars and recommended sets before each test. The ratings depend on it and also on the
 * five-star and four-star rows that calcStar knows without it.
 */
#include <gtest/gtest.h>

#include "common/CommonFunction.h"
#include "tests/support/GameFixture.h"

namespace {

class StarRatingTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Item three, one, two;
        three.star = 3;
        one.star = 1;
        two.star = 2;
        // Items default to star 3; 91 and 92 are the cheap kinds a repeated set is punished for.
        writeCatalogue(100, {{91, one}, {92, two}, {93, three}}, {{40, 41, 42, 43, 44}, {45, 46, 47, 48, 49}});
    }
};

struct Case {
    std::vector<int> set;
    int stars;
    const char* why;
};

TEST_F(StarRatingTest, RatingsFollowTheOrderOfTests)
{
    // The rows fix which rule wins. Item 100 beats the one-star items 68 and 80, and a four-star
    // row holding 68 still gives 4. Repeats are punished from three copies of a star-1 item, four
    // of a star-2 item and five of a star-3 item.
    const Case cases[] = {
        {{16, 2, 4, 5, 9}, 5, "five-star row 1"},
        {{9, 5, 4, 2, 16}, 5, "order never matters"},
        {{100, 68, 80, 1, 1}, 5, "item 100 wins over the one-star list"},
        {{68, 80, 84, 88, 99}, 5, "the one-star items together are a five-star set"},
        {{68, 80, 84, 88, 1}, 1, "one of them in any other set"},
        {{68, 70, 78, 83, 85}, 4, "four-star row 18 holds 68"},
        {{22, 16, 9, 6, 2}, 4, "four-star row 1 in another order"},
        {{44, 43, 42, 41, 40}, 4, "a recommended set"},
        {{45, 46, 47, 48, 49}, 4, "a recommended set of a level not unlocked"},
        {{93, 93, 93, 93, 93}, 2, "five copies of a star-3 item"},
        {{93, 93, 93, 93, 1}, 3, "four copies of it"},
        {{91, 91, 91, 1, 2}, 1, "three copies of a star-1 item"},
        {{91, 91, 1, 2, 3}, 3, "two copies of it"},
        {{92, 92, 92, 92, 1}, 1, "four copies of a star-2 item"},
        {{92, 92, 92, 1, 3}, 3, "three copies of it"},
        {{1, 3, 7, 11, 13}, 3, "an ordinary set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFunction::calcStar(c.set[0], c.set[1], c.set[2], c.set[3], c.set[4]), c.stars) << c.why;
}

TEST_F(StarRatingTest, SameNumberCountHonoursTheStarValue)
{
    // A first argument of 0 takes in items of any star, so 93 with three copies beats 91 with two.
    // No item here has star 2, so that count is 0.
    const int set[5] = {91, 91, 93, 93, 93};
    EXPECT_EQ(CommonFunction::getSameNoCount(0, set), 3);
    EXPECT_EQ(CommonFunction::getSameNoCount(1, set), 2);
    EXPECT_EQ(CommonFunction::getSameNoCount(3, set), 3);
    EXPECT_EQ(CommonFunction::getSameNoCount(2, set), 0);
}

TEST_F(StarRatingTest, ContainListCountsEachPositionOnce)
{
    // Three positions match: 5, 5 and 7. Counting pairs would give 2 x 2 + 1 = 5 and wrongly
    // satisfy a demand for four.
    const StructOnigiriNo list[] = {{5}, {5}, {7}};
    const int set[5] = {5, 5, 7, 1, 2};
    EXPECT_TRUE(CommonFunction::checkContainList(set, list, 3, 3));
    EXPECT_FALSE(CommonFunction::checkContainList(set, list, 3, 4));
}

TEST_F(StarRatingTest, SetKeyIsSortedAndZeroPadded)
{
    // Sorted, the set is 1, 7, 7, 23, 100. Three digits for each number keep the joined text
    // unambiguous.
    const int set[5] = {100, 7, 23, 7, 1};
    EXPECT_EQ(CommonFunction::setKey(set), "001007007023100");
}

}  // namespace

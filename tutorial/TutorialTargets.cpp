/*
 * Picks the items that tutorial stages point at by combining the catalogue, the recommended sets
 * and the player's owned recipes. Nothing is cached, so an answer changes as soon as the store
 * does. Item number 0 means that there is nothing to point at, and a missing catalogue or set
 * table leads to the same answer.
 */
#include "tutorial/TutorialTargets.h"

#include <algorithm>
#include <vector>

#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/Departments.h"
#include "engine/core/Log.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"

namespace TutorialTargets {

namespace {
constexpr int kCoinOnly = lockTypeNumber(LockType::kCoins);
constexpr int kResearched = lockTypeNumber(LockType::kResearch);

int firstCoinOnlyItem()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    const int count = data ? data->getOnigiriDataCount() : 0;
    // Item numbers run from 1 to count inclusive, which leaves 0 free for "none".
    for (int no = 1; no <= count; ++no)
        if (data->getOnigiriLocktype(no).asInt() == kCoinOnly) return no;
    return 0;
}
}  // namespace

int coinOnlyItem()
{
    const int no = firstCoinOnlyItem();
    if (no == 0) {
        static bool told = false;
        if (!told)
            engine::logLine("tutorial", "the catalogue has no coin-only item; the coins stage ends without a purchase");
        told = true;
        return 0;
    }
    // Only the first coin-only item counts: once it is owned the answer is 0, even if later
    // coin-only items are not owned.
    return PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, no) == 0 ? no : 0;
}

int recommendOrderItem()
{
    OnigiriData* items = OnigiriData::sharedOnigiriData();
    RecommendData* sets = RecommendData::sharedRecommendData();
    if (items && sets) {
        // The smaller number wins: at market research level 7 with 5 sets the search stops at 5,
        // and at level 0 it does not run.
        const int levels = std::min(PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kMarketResearch)),
                                    sets->getCountOfReccomend());
        for (int level = 1; level <= levels; ++level) {
            std::vector<int> set = sets->getItemNumbersByLevel(level);
            // Sorts a local vector so that the lowest number wins within a level: 12, 7, 9 is
            // tried as 7, 9, 12.
            std::sort(set.begin(), set.end());
            for (int no : set)
                if (items->getOnigiriLocktype(no).asInt() == kResearched &&
                    PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, no) == 0 &&
                    items->getRecipePer(no) == rankNumber(SuccessRank::kCertain))
                    return no;
        }
    }
    static bool told = false;
    if (!told)
        engine::logLine("tutorial",
                        "no unlocked recommended set has an item of certain success left to order; the "
                        "recommended-order stage ends without an order");
    told = true;
    return 0;
}

int recommendPresentItem()
{
    RecommendData* sets = RecommendData::sharedRecommendData();
    const std::vector<int> set = sets ? sets->getItemNumbersByLevel(1) : std::vector<int>{};
    // Takes the last item in the set's own order, which is not sorted here.
    return set.empty() ? 0 : set.back();
}

bool isFirstRecommendSetOwned()
{
    RecommendData* sets = RecommendData::sharedRecommendData();
    const std::vector<int> set = sets ? sets->getItemNumbersByLevel(1) : std::vector<int>{};
    // An empty set would otherwise pass as owned, since the loop would find nothing to refuse.
    if (set.empty()) return false;
    for (int no : set)
        if (PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, no) != 1) return false;
    return true;
}

bool isResearchStored()
{
    return PrivateUserDefault::getStudyRecipeSetTime() > 0;
}

}  // namespace TutorialTargets

/*
 * Arms tutorial stages as the player's progress passes set thresholds, and words the hints for
 * functions that are still locked. Once install() has run, the store reports recipe and department
 * level changes here, while finished stages and started sales come in through their own functions.
 * Each path ends in arm(), which writes only to a stage not yet armed, so repeated events are
 * harmless.
 */
#include "tutorial/TutorialArming.h"

#include <vector>

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/Departments.h"
#include "save/ResearchStore.h"
#include "save/StoreListeners.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialStage.h"

namespace TutorialArming {

namespace {

using namespace Tutorial;

// Owned-recipe counts that arm a stage once exceeded (the investment stages' are in the header).
constexpr int kRecommendRecipes = 9, kAllRecipesRecipes = 99;
constexpr int kSalesBeforeCoins = 2;

void arm(int stage)
{
    // Without this test, a later event would put a stage that has moved on back to kArmed.
    if (state(stage) == kNotArmed) PrivateUserDefault::setTutorialProgress(stage, kStateStep, kArmed);
}

int ownedRecipes()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    // With no catalogue the count is 0, which passes none of the recipe thresholds.
    return data ? data->countPossessedRecipes() : 0;
}

// Every entry of the level-1 recommended set but its last (the recommend stage's own present)
// is owned.
bool firstRecommendSetOwnedButLast()
{
    RecommendData* r = RecommendData::sharedRecommendData();
    std::vector<int> set = r ? r->getItemNumbersByLevel(1) : std::vector<int>{};
    if (set.empty()) return false;
    // Writing i + 1 < size leaves out the last entry: a set of five checks indexes 0 to 3. A set
    // of one checks nothing and counts as owned.
    for (size_t i = 0; i + 1 < set.size(); ++i)
        if (PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, set[i]) == 0) return false;
    return true;
}

}  // namespace

void install()
{
    PrivateUserDefault::setMilestoneListener({
        [] { afterRecipesChanged(); },
        [](int kind, int level) { afterShopLevelChanged(kind, level); },
    });
}

void uninstall()
{
    PrivateUserDefault::setMilestoneListener({});
}

void afterRecipesChanged()
{
    const int owned = ownedRecipes();
    if (owned > kLabInvestRecipes) arm(kLabInvest);
    if (owned > kShopInvestRecipes) arm(kShopInvest);
    // The state is tested first, so the set is not looked up again once the stage is armed.
    if (state(kRecommend) == kNotArmed && owned > kRecommendRecipes && firstRecommendSetOwnedButLast()) arm(kRecommend);
    if (owned > kAllRecipesRecipes) arm(kAllRecipes);
}

void afterShopLevelChanged(int kind, int level)
{
    if (kind == departmentKind(ShopDepartment::kMarketResearch) && level > 1) arm(kRecommendOrder);
    if (kind == departmentKind(ShopDepartment::kShopExpansion) && level >= kStaffShopLevel) arm(kStaff);
    if (kind == departmentKind(ShopDepartment::kShopExpansion) && level > 9) arm(kLargestShop);
}

void afterStageFinished(int stage)
{
    if (stage == kStaff) arm(kAssistant);
}

void afterSaleStarted(int salesCount)
{
    if (salesCount > kSalesBeforeCoins) arm(kCoins);
}

std::string lockedHint(LockedFunction function)
{
    switch (function) {
        case LockedFunction::kShopInvest:
            // Arming needs more than kShopInvestRecipes, hence the + 1; the staff hint has none
            // because its level is compared with >=.
            return CodeTexts::format("レシピを%d個集めると\nお店に投資できるようになるんよ", kShopInvestRecipes + 1);
        case LockedFunction::kShopStaff:
            return CodeTexts::format("「店舗拡張」でお店をLv.%dにすると\n店員を雇えるようになるんよ", kStaffShopLevel);
        case LockedFunction::kLabInvest:
            return CodeTexts::format("レシピを%d個集めると\n研究所に投資できるようになるんよ", kLabInvestRecipes + 1);
        case LockedFunction::kLabAssistant:
            return CodeTexts::shown("お店で店員を雇えるようになると\n研究所の助手も雇えるようになるんよ");
    }
    return "";
}

}  // namespace TutorialArming

// The helpers of CommonFunction that rest on the item catalogue.
#include <cmath>

#include "catalogue/OnigiriData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"

namespace {
constexpr int kSecondsPerParameterPoint = 60;
constexpr int kBaseResearchPoints = 2;
}  // namespace

int CommonFunction::getPossessRecipeCount()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data ? data->countPossessedRecipes() : 0;
}

int CommonFunction::getUseCoinNumber(int no)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    if (!data) return 0;
    // Zero for an item without a cost, which makes the result 0 at any rank.
    int cost = data->getOnigiriUnLockCost(no).asInt();
    double factor;
    // The worse the rank, the larger the share of the full cost: nothing at rank 1, all of it at
    // rank 4.
    switch (data->getRecipePer(no)) {
        case 1:
            factor = 0.0;
            break;
        case 2:
            factor = 0.3;
            break;
        case 3:
            factor = 0.7;
            break;
        default:
            factor = 1.0;
            break;
    }
    // Rounds up so that a fraction of a coin is charged whole: a cost of 5 gives 2 at rank 2 (1.5)
    // and 4 at rank 3 (3.5).
    return static_cast<int>(std::ceil(cost * factor));
}

int CommonFunction::getStudyRecipeTime(int no)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    if (!data) return 0;
    // A length the table gives holds; the parameters' sum is the length of every other item.
    if (const int minutes = data->getOnigiriStudyMinutes(no); minutes > 0)
        return minutes * GameConstants::kSecondsPerMinute;
    int sum = kBaseResearchPoints;
    for (int k = 1; k <= 4; ++k) sum += data->getOnigiriParameter(no, k);
    return sum * kSecondsPerParameterPoint;
}

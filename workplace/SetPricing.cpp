/*
 * Values a set from the shared catalogue, the shop table and the saved shop level. Totals are
 * formed in 64 bits and clamped to the int range on return. A missing table gives 0.
 */
#include "workplace/SetPricing.h"

#include <climits>
#include <cstdint>

#include "catalogue/OnigiriData.h"
#include "catalogue/StoreData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "save/SaleStore.h"

namespace {
int saturate(int64_t v)
{
    return static_cast<int>(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v);
}
}  // namespace

namespace SetPricing {

int priceOf(const std::vector<int>& items)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    if (!data) return 0;
    int64_t sum = 0;
    for (int no : items) sum += data->getOnigiriPrice(no).asInt();
    return saturate(sum);
}

int starOf(const std::vector<int>& items)
{
    // calcStar gets a bare pointer without a count, so the size must be checked first.
    if (static_cast<int>(items.size()) != GameConstants::kSetSize) return 0;
    return CommonFunction::calcStar(items.data());
}

int shelfCount()
{
    StoreData* table = StoreData::sharedStoreData();
    if (!table) return 0;
    return static_cast<int>(table->getShelfCountByStoreLevel(PrivateUserDefault::getLevelStore(1)));
}

int expectedTakings(int price)
{
    // Widened before multiplying: 100000 × 30000 returns INT_MAX, not a wrapped value.
    return saturate(static_cast<int64_t>(shelfCount()) * price);
}

}  // namespace SetPricing

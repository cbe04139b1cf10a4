/*
 * Loads the item and set tables and works out the rank of a research. Lookups by number go through
 * numberedRecord, and field then takes one key of the record. getRecipePer joins the item's
 * parameters with lab levels, owned recipes and tutorial progress from the save, and with the
 * recommended sets, so its answer can change between calls and is not cached.
 */
#include "catalogue/OnigiriData.h"

#include <algorithm>

#include "catalogue/CatalogueFile.h"
#include "catalogue/RecommendData.h"
#include "save/ResearchStore.h"
#include "save/TutorialStore.h"

namespace {
engine::Ptr<OnigiriData>& instance()
{
    static engine::Ptr<OnigiriData> p;
    return p;
}

// The crowning item: researchable only once every other recipe is owned.
constexpr int kCrowningItem = 100;
// Compared with a strict greater-than, so 99 owned recipes are needed: 98 still give rank 4.
constexpr int kCrowningRecipesNeeded = 98;
constexpr int kRankCertain = rankNumber(SuccessRank::kCertain);
constexpr int kRankHopeless = rankNumber(SuccessRank::kHopeless);
constexpr int kFifthItemIndex = 4;
constexpr int kDepartments = 4;
}  // namespace

OnigiriData* OnigiriData::create()
{
    instance() = engine::makeObject<OnigiriData>();
    return instance().get();
}

OnigiriData* OnigiriData::sharedOnigiriData()
{
    return instance().get();
}
void OnigiriData::destroy()
{
    instance().reset();
}

bool OnigiriData::init()
{
    setOnigiriData();
    return true;
}

void OnigiriData::setOnigiriData()
{
    engine::Value root = loadCatalogueFile("ONIGIRI.plist");
    items_ = root["ONIGIRI"];
    sets_ = root["SET"];
}

int OnigiriData::getOnigiriDataCount() const
{
    return static_cast<int>(items_.size());
}

const engine::Value& OnigiriData::getOnigiriData(int n) const
{
    return numberedRecord(items_, n);
}

const engine::Value& OnigiriData::field(int n, const char* key) const
{
    return getOnigiriData(n)[key];
}

int OnigiriData::getOnigiriParameter(int n, int type) const
{
    static const char* keys[] = {"A", "B", "C", "D"};
    if (type < 1 || type > kDepartments) return 0;
    return field(n, keys[type - 1]).asInt();
}

namespace {
// The item number at the fifth place of a recommended set; 0 when there is none.
int fifthItemOf(int level)
{
    RecommendData* r = RecommendData::sharedRecommendData();
    // Without the recommended sets 0 comes back, which matches no item from 1 upward, so
    // getRecipePer goes on to the lab levels.
    if (!r) return 0;
    return r->getSetArrayByRecommendLebel(level).at(kFifthItemIndex).asInt();
}
}  // namespace

int OnigiriData::getRecipePer(int n) const
{
    if (n == kCrowningItem) return countPossessedRecipes() > kCrowningRecipesNeeded ? kRankCertain : kRankHopeless;
    // These two items must be settled before the lab levels are looked at, or high levels would
    // raise their rank whatever the tutorial's state.
    if (n == fifthItemOf(1)) return kRankHopeless;
    if (n == fifthItemOf(2)) return PrivateUserDefault::getTutorialProgress(6, 0) != 0 ? kRankCertain : kRankHopeless;
    int met = 0;
    for (int i = 1; i <= kDepartments; ++i)
        if (PrivateUserDefault::getLevelStudy(i) >= getOnigiriParameter(n, i)) ++met;
    // Four parameters met give 5 - 4 = 1, three give 2 and two give 3. The max keeps none met at
    // rank 4, the same as one, instead of 5, which is no SuccessRank.
    return 5 - std::max(met, 1);
}

int OnigiriData::countPossessedRecipes() const
{
    int owned = 0;
    for (int no = 1; no <= getOnigiriDataCount(); ++no)
        if (PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, no) == 1) ++owned;
    return owned;
}

int OnigiriData::getOnigiriSetDataCount() const
{
    return static_cast<int>(sets_.size());
}
const engine::Value& OnigiriData::getOnigiriSetData(int id) const
{
    return numberedRecord(sets_, id);
}
const engine::Value& OnigiriData::getOnigiriSetArray(int id) const
{
    return getOnigiriSetData(id)["SET"];
}
int OnigiriData::getOnigiriSetLocktypeByOnigiriSetId(int id) const
{
    return getOnigiriSetData(id)["LOCKTYPE"].asInt();
}

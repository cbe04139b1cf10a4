#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/LaboData.h"
#include "engine/core/Value.h"
#include "engine/store/PropertyList.h"
#include "tests/shop/WorkplaceTables.h"
#include "workplace/StoreEmployeeLayer.h"

namespace {

using engine::Value;

// The assistant stage's row and present: the first assistant paid in coins, or the first row
// and no coins when the lab's table pays everybody in money.
class AssistantStageRowTest : public WorkplaceTables {
protected:
    void writeMoneyOnlyAssistants()
    {
        LaboData::destroy();
        Value::Dictionary labo;
        for (int l = 1; l <= 10; ++l) labo[std::to_string(l)] = Value(Value::Dictionary{{"PRICE", Value("100")}});
        Value::Dictionary assistants;
        for (int l = 1; l <= 3; ++l)
            assistants[std::to_string(l)] = Value(Value::Dictionary{{"PRICE", Value(std::to_string(10 * l))},
                                                                    {"SPEED", Value("1.5")},
                                                                    {"MINITES", Value("30")},
                                                                    {"LOCKTYPE", Value("1")}});
        labo["ASSISTANT"] = Value(assistants);
        std::ofstream(dir_ / "LABO.plist")
            << engine::PropertyList::write(Value(Value::Dictionary{{"LABO", Value(labo)}}));
        ASSERT_NE(LaboData::create(), nullptr);
    }
};

TEST_F(AssistantStageRowTest, TheFirstAssistantPaidInCoinsIsTheOneTheStageHires)
{
    // Assistant 2 of the test table costs 5 coins.
    EXPECT_EQ(StoreEmployeeLayer::firstCoinRow(), 1);
    EXPECT_EQ(StoreEmployeeLayer::firstCoinRowPrice(), 5);
}

TEST_F(AssistantStageRowTest, WithoutACoinPaidAssistantTheStagePresentsNoCoinsAndPointsAtTheFirstRow)
{
    writeMoneyOnlyAssistants();
    EXPECT_EQ(StoreEmployeeLayer::firstCoinRow(), 0);
    EXPECT_EQ(StoreEmployeeLayer::firstCoinRowPrice(), 0);
}

}  // namespace

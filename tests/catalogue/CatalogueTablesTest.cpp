/*
 * Compares the catalogue's tables with the property lists they are made from, and checks what they
 * answer for numbers outside their range. The fixture creates the tables once the resource root is
 * set; the tests then reach them through their shared accessors. Expected values are read straight
 * from the same files, so a change of balance or wording in the data needs no change here. Entries
 * are numbered from 1, and the keys in the files are those numbers as strings.
 */
#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "catalogue/HowToPlayData.h"
#include "catalogue/LaboData.h"
#include "catalogue/ObjectiveData.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "catalogue/SerifData.h"
#include "catalogue/StoreData.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"

namespace {

// The lab, line, objective and help tables read from the shipped files.
class CatalogueTablesTest : public ::testing::Test {
protected:
    // The root has to be set after the reset and before createAll, so that the tables find their
    // files.
    void SetUp() override
    {
        engine::Director::reset();
        engine::Director::instance().files().setRoots({YUGEMI_RESOURCE_DIR});
        Catalogue::createAll();
    }
    // Undone in reverse: the tables go while Director still has the state they were made with.
    void TearDown() override
    {
        Catalogue::destroyAll();
        engine::Director::reset();
    }
    // Reads by full path, past the catalogue, so a table that picks the wrong entry or field
    // differs from what is read here.
    static engine::Value file(const std::string& name)
    {
        return engine::PropertyList::readFile(std::string(YUGEMI_RESOURCE_DIR) + "/" + name).value;
    }
};

TEST_F(CatalogueTablesTest, EveryTableIsCreatedAndAnswersFromItsFile)
{
    for (bool made : {OnigiriData::sharedOnigiriData() != nullptr, StoreData::sharedStoreData() != nullptr,
                      LaboData::sharedLaboData() != nullptr, RecommendData::sharedRecommendData() != nullptr,
                      ObjectiveData::sharedObjectiveData() != nullptr, SerifData::sharedSerifData() != nullptr,
                      HowToPlayData::sharedHowToPlayData() != nullptr})
        EXPECT_TRUE(made);

    LaboData* labo = LaboData::sharedLaboData();
    engine::Value laboFile = file("LABO.plist")["LABO"];
    EXPECT_EQ(labo->getPriceByLaboLevel(2), laboFile["2"]["PRICE"].asFloat());
    // With no assistants the loop below would not run and its checks would pass without testing
    // anything, so the test stops here.
    ASSERT_GT(labo->getAssistantCount(), 0);
    int coinAssistant = 0;
    // Counts down, so coinAssistant ends as the lowest level with lock type 2; it stays 0 if there
    // is none.
    for (int level = labo->getAssistantCount(); level >= 1; --level) {
        engine::Value a = laboFile["ASSISTANT"][std::to_string(level)];
        EXPECT_EQ(labo->getAssistantPriceByAssistantLevel(level), a["PRICE"].asFloat());
        EXPECT_EQ(labo->getAssistantParamaterByAssistantLevel(level), a["SPEED"].asFloat());
        EXPECT_EQ(labo->getAssistantMinitesByAssistantLevel(level), a["MINITES"].asFloat());
        if (labo->getAssistantLocktypeByAssistantLevel(level) == 2) coinAssistant = level;
    }
    EXPECT_GT(coinAssistant, 0) << "the assistant tutorial needs one paid in coins";

    SerifData* serif = SerifData::sharedSerifData();
    engine::Value serifFile = file("SERIF.plist")["SERIF"];
    EXPECT_EQ(serif->getInvasionDescCount(), static_cast<int>(serifFile["INVASION"].size()));
    EXPECT_EQ(serif->getTriviaDescription(1).asString(), serifFile["TRIVIA"]["1"]["DESCRIPTION"].asString());
    // The last entry is asked for by the table's own count, which shows that the count and the
    // file's numbering end at the same place.
    EXPECT_EQ(serif->getPlayDescription(serif->getPlayDescCount()).asString(),
              serifFile["PLAY"][std::to_string(serif->getPlayDescCount())]["DESCRIPTION"].asString());

    ObjectiveData* objectives = ObjectiveData::sharedObjectiveData();
    engine::Value objectiveFile = file("OBJECTIVE.plist")["OBJECTIVE"];
    for (int n = 1; n <= ObjectiveData::kObjectiveCount; ++n) {
        // No activity here shows offer walls: an objective's stand-in counts where it has one.
        const engine::Value& own = objectiveFile[std::to_string(n)];
        const engine::Value& record =
            own[ObjectiveData::kStandInKey].isDictionary() ? own[ObjectiveData::kStandInKey] : own;
        EXPECT_EQ(objectives->getText(n).asString(), record["TEXT"].asString());
        EXPECT_EQ(objectives->getType(n), record["TYPE"].asInt());
        EXPECT_EQ(objectives->getValue(n), record["VALUE"].asInt());
    }

    HowToPlayData* help = HowToPlayData::sharedHowToPlayData();
    engine::Value helpFile = file("HOWTOPLAY.plist")["HOWTOPLAY"];
    // Stops on a wrong count because the count is used as the key of the last entry below. That
    // also needs the file's keys to run from 1 without a gap.
    ASSERT_EQ(help->getDescCount(), static_cast<int>(helpFile.size()));
    std::string last = std::to_string(help->getDescCount());
    EXPECT_EQ(help->getTitle(help->getDescCount()).asString(), helpFile[last]["TITLE"].asString());
    EXPECT_EQ(help->getDescription(1).asString(), helpFile["1"]["DESCRIPTION"].asString());
}

// Numeric getters answer 0 and text getters a null value, so a caller can ask with any number and
// test the answer. The numbers tried lie just below the first entry, below zero and far past the
// end.
TEST_F(CatalogueTablesTest, LookupsOutsideATableGiveNoValue)
{
    LaboData* labo = LaboData::sharedLaboData();
    SerifData* serif = SerifData::sharedSerifData();
    ObjectiveData* objectives = ObjectiveData::sharedObjectiveData();
    HowToPlayData* help = HowToPlayData::sharedHowToPlayData();
    for (int n : {0, -1, 1000}) {
        // Adds the number to a failure message, since the same lines run for all three.
        SCOPED_TRACE(n);
        EXPECT_EQ(labo->getPriceByLaboLevel(n), 0.0f);
        // Zero also differs from lock type 2, so a level that does not exist is not taken for an
        // assistant paid in coins.
        EXPECT_EQ(labo->getAssistantLocktypeByAssistantLevel(n), 0.0f);
        EXPECT_TRUE(serif->getInvasionDescription(n).isNull());
        EXPECT_TRUE(serif->getTriviaDescription(n).isNull());
        EXPECT_TRUE(serif->getPlayDescription(n).isNull());
        EXPECT_TRUE(serif->getDescription(n).isNull());
        EXPECT_TRUE(objectives->getText(n).isNull());
        EXPECT_EQ(objectives->getType(n), 0);
        EXPECT_EQ(objectives->getValue(n), 0);
        EXPECT_TRUE(help->getTitle(n).isNull());
        EXPECT_TRUE(help->getDescription(n).isNull());
    }
    // One past the last entry catches a bound that is off by one, which 1000 would miss.
    EXPECT_TRUE(serif->getInvasionDescription(serif->getInvasionDescCount() + 1).isNull());
    EXPECT_TRUE(help->getTitle(help->getDescCount() + 1).isNull());
}

}  // namespace

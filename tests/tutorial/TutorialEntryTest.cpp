/*
 * Checks which lab screen opens first, decided from the running stage and its done steps in the
 * save. A later step takes the player back to the main screen: in stage 3, step 3 leads to the
 * investment screen until step 4 is done, and in stage 8, step 2 leads to hiring until step 3 is
 * done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "save/TutorialStore.h"
#include "tests/support/FreshStore.h"
#include "tutorial/TutorialEntry.h"

namespace {

namespace P = PrivateUserDefault;
using TutorialEntry::LabScreen;

class TutorialEntryTest : public FreshStore {};

TEST_F(TutorialEntryTest, TheLabOpensWhereTheRunningStageWaits)
{
    struct Case {
        int running;                  // the running stage
        int stage;                    // the stage whose steps are set
        std::vector<int> stepsAtOne;  // step 0 is the stage's state: 1 armed
        LabScreen screen;
    };
    const Case cases[] = {
        {0, 3, {}, LabScreen::kMain},
        {3, 3, {0, 3}, LabScreen::kInvest},
        {3, 3, {0, 3, 4}, LabScreen::kMain},
        {3, 3, {0}, LabScreen::kMain},
        {8, 8, {0, 2}, LabScreen::kHiring},
        {8, 8, {0, 2, 3}, LabScreen::kMain},
        // Steps count only while their stage runs.
        {7, 8, {0, 2}, LabScreen::kMain},
        {0, 3, {0, 3}, LabScreen::kMain},
    };
    for (const Case& c : cases) {
        // Clears the steps of both stages that the table uses, so that no case inherits a step
        // from the one before it.
        for (int stage : {3, 8})
            for (int step = 0; step <= 4; ++step) P::setTutorialProgress(stage, step, 0);
        P::setTutorialStage(c.running);
        for (int step : c.stepsAtOne) P::setTutorialProgress(c.stage, step, 1);
        EXPECT_EQ(TutorialEntry::firstLabScreen(), c.screen) << "running " << c.running << ", stage " << c.stage;
    }
}

}  // namespace

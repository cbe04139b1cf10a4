#pragma once

#include <cstdint>

#include "common/GameConstants.h"

// The rules of a research in the lab: how long it takes, the coins that make it certain, the
// draw of its outcome, the time left, and what a hired lab assistant takes off it. Everything
// is read from the save store and the catalogue; the clock is passed in, so tests run the rules
// on a fake clock without any screen. A research runs while its start time is stored; it stays
// stored after its timer has run out until the book is opened (a miss) or the recipe received.
class ResearchClock {
public:
    // The draw of an outcome: a uniform integer in kDrawLow..kDrawHigh.
    static constexpr int kDrawLow = 1;
    static constexpr int kDrawHigh = 100;

    // --- pure rules -----------------------------------------------------------------------
    // Whether a draw succeeds at a success rank: rank 1 always, rank 2 on an even draw, rank 3
    // on a multiple of 4, rank 4 (and anything else) never.
    static bool isSuccessfulDraw(int rank, int draw);
    // Seconds an assistant working from assistantStart to assistantEnd at `speed` takes off a
    // research that began at researchStart and would end at researchEnd without them. The whole
    // working window counts, the part still to come included, so the timer shows the projected
    // end. Single-precision arithmetic on times taken relative to the research's start.
    static int assistantSaving(int64_t assistantStart, int64_t assistantEnd, float speed, int64_t researchStart,
                               int64_t researchEnd);

    // The coins the order dialog offers to make a research of `no` certain, or 0 when it offers
    // none: no offer for a price of 0, for the last item (100) or for the fifth items of the
    // first two recommended sets, which the tutorial hands out.
    static int offeredCoinPrice(int no);

    // --- the research in the save store ---------------------------------------------------
    // True while a research is stored (its start time is set).
    static bool hasResearch();
    // The item under research while its timer runs (the parked one while the player looks at
    // another item's order card), or 0.
    static int researchedItem(int64_t now);
    // True once the stored research's timer has run out.
    static bool isFinished(int64_t now);
    // Whether the stored outcome is a success.
    static bool isSuccess();
    // Seconds left in the stored research: CompTime - SpeedUpTime - now - the current
    // assistant's saving; <= 0 once it is over.
    static float getTimerStudy(int64_t now);
    // The research's end without the current assistant: CompTime - SpeedUpTime.
    static int64_t plannedEnd();

    // --- the lab assistant in the save store ----------------------------------------------
    // The assistant's end: start + MINITES * 60 (minutes truncated), or the start when nobody
    // is hired.
    static int64_t getTimeResearchWorkerComp();
    // Seconds of work the assistant has left (<= 0 once over or when nobody is hired).
    static float getTimerResearchWorker(int64_t now);
    // The current assistant's projected saving on the stored research; 0 when nobody is hired.
    // (An assistant replaced before their time is over is settled by the hiring rules, with what
    // they saved up to then.)
    static int getTimeResearchWorkerSpeedUp();
    // Once the assistant's time is over: keeps their saving in the research and lets them go.
    // True when someone was let go. The research's remaining time is the same before and after.
    static bool settleAssistant(int64_t now);

    // --- starting and ending ----------------------------------------------------------------
    enum class Start {
        kStarted,
        kNoItem,     // the candidate is no item of the catalogue
        kCoinsShort  // a certain research costs more coins than the player has
    };
    // Starts a research of the candidate (Yugemi_StudyRecipeNo), replacing a running one
    // without result. With `useCoin` the coin price is paid and the outcome is a success; else
    // the outcome is drawn from the item's rank. Only a research started while none ran counts
    // for the daily objectives. Nothing is written unless it starts.
    static Start startResearch(bool useCoin, int64_t now);
    // Forgets the research: its item, outcome and times, and a received recipe's card.
    static void studyRecipeClear();
    // Receives the stored research's recipe in one commit: the recipe owned (unless it already
    // is: nothing is received twice), the research ended and the new recipe's card owed until
    // it closes. The item, or 0 when the research holds no recipe to receive.
    static int receiveRecipe();
    // The recipe whose card is owed (a kill took it off the screen), or 0.
    static int owedCard();

    // A stored research that cannot be right is mended before the lab shows it: one whose item
    // is no catalogue item is dropped (true is returned, so the screen can say so); one that
    // starts in the future (the clock went back) starts now; one planned to last longer than its
    // item takes, or to end before it starts, ends when its item's research would.
    static bool repairStoredResearch(int64_t now);

private:
    static constexpr int kSecondsPerMinute = GameConstants::kSecondsPerMinute;
};

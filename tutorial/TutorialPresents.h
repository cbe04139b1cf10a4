#pragma once

#include "catalogue/CodeTexts.h"

// The tutorial's presents (their titles in Japanese, shown through CodeTexts), each given at most once: its key
// Yugemi_TutorialPresent_<stage>_<step> is set in the same step as the present itself, so a restart never gives it
// again.
namespace TutorialPresents {

// The opening's money present, at its end.
inline constexpr int kOpeningMoney = 3000;
inline constexpr const char* kOpeningTitle = CodeTexts::marked("運営資金プレゼント");
// The staff stage's money present, for an investment and an employee.
inline constexpr const char* kStaffTitle = CodeTexts::marked("投資/雇用 資金プレゼント");
// The assistant stage's coin present.
inline constexpr const char* kAssistantTitle = CodeTexts::marked("助手を雇ってみよう！");
// The investment stages' money presents: the price of the guided department's next level.
inline constexpr const char* kInvestTitle = CodeTexts::marked("投資資金プレゼント");

bool isGiven(int stage, int step);
void markGiven(int stage, int step);
// Adds `amount` to the money and marks the present given, unless it was given before.
// True when it paid.
bool payMoneyOnce(int stage, int step, int amount);

}  // namespace TutorialPresents

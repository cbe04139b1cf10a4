#pragma once

// The tutorial steps that dialogs check when they are built: whether the dialog points at one
// of its own buttons for the running stage.
namespace TutorialDue {

// The coin-only purchase's confirmation points at its yes button (the coins stage, after the
// purchase was chosen).
bool isPurchaseYesDue();
void markPurchaseYesDone();
// A coin present points at its window: the first present of the coins stage, or the assistant
// stage's coin present.
bool isCoinPresentGuideDue();

}  // namespace TutorialDue

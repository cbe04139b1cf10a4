#pragma once

#include <string>

// How the recommend, staff and assistant stages end: played to their end, or cut short where the game's
// data leaves them nothing to point at. Ending the staff stage arms the assistant stage.
// The screens take the balloon and the blocker away (TutorialGuide::endStage).
namespace TutorialStageEnds {

// The recommend stage cannot go on (its first set cannot be made): market research and the star
// display stay open and the stage is finished.
void abandonRecommend(const std::string& why);
// The staff stage is over: finished, and the assistant stage armed.
void finishStaff();
// The staff stage cannot go on (`why` goes to the log): what it would have opened is opened,
// and it ends as finishStaff does.
void abandonStaff(const std::string& why);
// The assistant stage cannot go on: the assistant button is opened and the stage finished.
void abandonAssistant(const std::string& why);

}  // namespace TutorialStageEnds

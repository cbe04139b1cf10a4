// The lab's handlers of the assistant stage (the assistant button opened and pressed, the
// stage's closing line) and of the finale.

#include "engine/scene/MenuItemSprite.h"
#include "kit/TutorialBadges.h"
#include "lab/StudyLayerTags.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialStage.h"

using engine::Node;
namespace Tags = StudyMainLayerTags;

namespace {
constexpr int kAssistant = Tutorial::kAssistant;
constexpr int kAllRecipes = Tutorial::kAllRecipes;
}  // namespace

// Lines that run a handler clear the old badges first. Only the effect that opens the assistant
// button goes further.
void StudyMainLayer::showTutorialEffect(const TutorialLine& line)
{
    if (line.runsHandler()) TutorialBadges::removeAll(*this, Tags::kTutorialBadge);
    if (line.effect != TutorialEffect::kOpenLabAssistant) return;
    // The unlock is stored before the button is looked up, so it holds even when the menu has no
    // such button.
    PrivateUserDefault::setFunctionStudyReaearchWorker(1);
    TutorialBadges::removeAll(*this, Tags::kTutorialBadge);
    engine::MenuItemSprite* staff = menuItem(Tags::kStaffButton);
    if (!staff) return;
    staff->setEnabled(true);
    TutorialBadges::fadeKey(getChildByTag(Tags::kStaffKey));
    TutorialBadges::add(*this, staff, Tags::kTutorialBadge);
}

void StudyMainLayer::touchedTutorial_8_1(Node*)
{
    Tutorial::markDone(kAssistant, 1);
    tutorial_.resetTapCount();
    TutorialBadges::removeAll(*this, Tags::kTutorialBadge);
    // Comes last because it can take this screen off the tab; the step is marked done and the
    // badges removed before that.
    touchedStaff(this);
}

void StudyMainLayer::touchedTutorial_8_5(Node*)
{
    // Unlike the first step, this one closes the whole stage and stays on the lab.
    Tutorial::markDone(kAssistant, 5);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kAssistant);
}

void StudyMainLayer::touchedTutorial_11_1(Node*)
{
    // In this stage the first step is also the one that ends it.
    Tutorial::markDone(kAllRecipes, 1);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kAllRecipes);
}

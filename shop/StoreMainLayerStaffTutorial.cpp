// The shop floor's handlers of the staff stage: the staff button opened and pressed, and the
// employee's time sign explained before the stage ends.

#include "engine/scene/MenuItemSprite.h"
#include "kit/TutorialBadges.h"
#include "save/TutorialStore.h"
#include "shop/ShopPictures.h"
#include "shop/StoreMainLayer.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"

using engine::Node;
using namespace StoreMainLayerTags;

namespace {
constexpr int kStaff = Tutorial::kStaff;
}  // namespace

// Clears or places the badge according to the balloon line being shown. The badge goes for a line
// that runs a handler, even one without an effect.
void StoreMainLayer::showTutorialEffect(const TutorialLine& line)
{
    if (line.runsHandler()) TutorialBadges::removeAll(*this, kTagTutorialBadge);
    if (line.effect != TutorialEffect::kOpenShopStaff) return;
    // Stored before the button is looked up, so the staff function stays open even when the button
    // is not found and the picture work is skipped.
    PrivateUserDefault::setFunctionStoreEmployee(1);
    // A line that runs no handler has not cleared the badge above, so this keeps a second one from
    // stacking up.
    TutorialBadges::removeAll(*this, kTagTutorialBadge);
    engine::MenuItemSprite* staff = ShopPictures::menuItem(*this, kTagMenu, kTagStaffButton);
    if (!staff) return;
    staff->setEnabled(true);
    TutorialBadges::fadeKey(getChildByTag(kTagStaffKey));
    TutorialBadges::add(*this, staff, kTagTutorialBadge);
}

void StoreMainLayer::touchedTutorial_7_4(Node*)
{
    Tutorial::markDone(kStaff, 4);
    tutorial_.resetTapCount();
    TutorialBadges::removeAll(*this, kTagTutorialBadge);
    touchedStaff(this);
}

void StoreMainLayer::touchedTutorial_7_7(Node*)
{
    Tutorial::markDone(kStaff, 7);
    tutorial_.resetTapCount();
    // The stage's own finishing work comes before endStage closes the stage.
    TutorialStageEnds::finishStaff();
    TutorialGuide::endStage(kStaff);
}

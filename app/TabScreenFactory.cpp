/*
 * Turns a shell child tag into a newly created screen, through one switch for the tab screens and
 * one for the task menu's lists. Both entry points ask a replaceable builder first; while that
 * function object is empty the switch decides, and a tag it does not know gives null.
 */
#include "app/TabScreenFactory.h"

#include "engine/scene/Node.h"
#include "lab/LabHooks.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "objectives/HowToPlayListLayer.h"
#include "objectives/MigrantLayer.h"
#include "objectives/ObjectiveListLayer.h"
#include "shop/StoreLayer.h"

namespace {
TabScreenFactory::Builder& tabBuilder()
{
    // Built on first use and empty until setBuilderForTests fills it, so the real screens are the
    // default.
    static TabScreenFactory::Builder builder;
    return builder;
}

TabScreenFactory::Builder& listBuilder()
{
    static TabScreenFactory::Builder builder;
    return builder;
}

// Shell child tags; they match GameLayer's.
constexpr int kStore = 3, kStudy = 4, kRecipe = 5, kMigrant = 6;
constexpr int kHowToPlay = 22, kObjective = 23;
}  // namespace

namespace TabScreenFactory {

engine::Ptr<engine::Node> createTabScreen(int tag)
{
    // A builder that is set replaces the switch completely: its null goes back to the caller
    // without a fallback to the real screen.
    if (tabBuilder()) return tabBuilder()(tag);
    switch (tag) {
        case kStore:
            return StoreLayer::create();
        case kMigrant:
            return MigrantLayer::create();
        case kStudy:
            return StudyLayer::create();
        case kRecipe:
            return RecipeLayer::createWithType(RecipeLayer::kTypeBook);
        default:
            return nullptr;
    }
}

engine::Ptr<engine::Node> createTaskList(int tag)
{
    if (listBuilder()) return listBuilder()(tag);
    switch (tag) {
        case kHowToPlay:
            return HowToPlayListLayer::create();
        case kObjective:
            return ObjectiveListLayer::create();
        default:
            return nullptr;
    }
}

bool labShowsRecipeBook(engine::Node* lab)
{
    // The cast gives null for a null lab and for a node of another class, so both answer false.
    auto* tab = dynamic_cast<StudyLayer*>(lab);
    StudyMainLayer* main = tab ? tab->getStudyMainLayer() : nullptr;
    return main && main->isExistRecipeLayer();
}

void installScreenHooks()
{
    LabHooks::install();
}

void setBuilderForTests(Builder tabs, Builder lists)
{
    tabBuilder() = std::move(tabs);
    listBuilder() = std::move(lists);
}

}  // namespace TabScreenFactory

/*
 * Maps the shell's tags to newly created screens and lists, unless a replacement builder is set
 * for that group. The two builders live in separate slots, so one group can be replaced while the
 * other stays real.
 */
#include "app/TabScreenFactory.h"

#include "app/GameLayer.h"
#include "engine/scene/Node.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "rewards/HowToPlayListLayer.h"
#include "rewards/MigrantLayer.h"
#include "rewards/ObjectiveListLayer.h"
#include "shop/StoreLayer.h"

namespace {
// A local static, created empty on first use; while it is empty the switch below decides.
TabScreenFactory::Builder& tabBuilder()
{
    static TabScreenFactory::Builder builder;
    return builder;
}

TabScreenFactory::Builder& listBuilder()
{
    static TabScreenFactory::Builder builder;
    return builder;
}
}  // namespace

namespace TabScreenFactory {

engine::Ptr<engine::Node> createTabScreen(int tag)
{
    // The replacement answers for every tag: a null from it is returned as it is, without falling
    // back to the real screens.
    if (tabBuilder()) return tabBuilder()(tag);
    switch (tag) {
        case GameLayer::kTagStoreLayer:
            return StoreLayer::create();
        case GameLayer::kTagMigrantLayer:
            return MigrantLayer::create();
        case GameLayer::kTagStudyLayer:
            return StudyLayer::create();
        case GameLayer::kTagRecipeLayer:
            return RecipeLayer::createWithType(RecipeLayer::kTypeBook);
        default:
            return nullptr;
    }
}

engine::Ptr<engine::Node> createTaskList(int tag)
{
    if (listBuilder()) return listBuilder()(tag);
    switch (tag) {
        case GameLayer::kTagHowToPlayLayer:
            return HowToPlayListLayer::create();
        case GameLayer::kTagObjectiveLayer:
            return ObjectiveListLayer::create();
        default:
            return nullptr;
    }
}

bool labShowsRecipeBook(engine::Node* lab)
{
    // The cast gives null for a null node or for any other kind of screen, and the answer is then
    // false.
    auto* tab = dynamic_cast<StudyLayer*>(lab);
    StudyMainLayer* main = tab ? tab->getStudyMainLayer() : nullptr;
    return main && main->isExistRecipeLayer();
}

void setBuilderForTests(Builder tabs, Builder lists)
{
    // Both slots are written on each call, so passing only `tabs` also restores the real lists.
    tabBuilder() = std::move(tabs);
    listBuilder() = std::move(lists);
}

}  // namespace TabScreenFactory

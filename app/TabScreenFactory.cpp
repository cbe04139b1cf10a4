#include "app/TabScreenFactory.h"

#include "engine/scene/Node.h"
#include "objectives/HowToPlayListLayer.h"
#include "objectives/MigrantLayer.h"
#include "objectives/ObjectiveListLayer.h"
#include "shop/StoreLayer.h"

namespace {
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

// Shell child tags; they match GameLayer's.
constexpr int kStore = 3, kStudy = 4, kRecipe = 5, kMigrant = 6;
constexpr int kHowToPlay = 22, kObjective = 23;
}  // namespace

namespace TabScreenFactory {

engine::Ptr<engine::Node> createTabScreen(int tag)
{
    if (tabBuilder()) return tabBuilder()(tag);
    switch (tag) {
        // Each tab's screen is built here once its class exists:
        //   kStudy: StudyLayer::create(), kRecipe: RecipeLayer::createWithType(1).
        case kStore:
            return StoreLayer::create();
        case kMigrant:
            return MigrantLayer::create();
        case kStudy:
        case kRecipe:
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
    // The lab answers through StudyLayer::getStudyMainLayer()->isExistRecipeLayer() once it exists.
    (void)lab;
    return false;
}

void setBuilderForTests(Builder tabs, Builder lists)
{
    tabBuilder() = std::move(tabs);
    listBuilder() = std::move(lists);
}

}  // namespace TabScreenFactory

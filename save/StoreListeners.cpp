#include "save/StoreListeners.h"

#include "engine/store/KeyValueStore.h"
#include "save/StoreNotices.h"

namespace {

struct Hooks {
    SaveStoreListener listener;
    MilestoneListener milestones;
    std::function<int()> possessRecipeCount;
};

Hooks& hooks()
{
    static Hooks h;
    return h;
}

}  // namespace

void PrivateUserDefault::setListener(SaveStoreListener listener)
{
    hooks().listener = std::move(listener);
}

void PrivateUserDefault::setCatalogueHooks(std::function<int()> possessRecipeCount)
{
    hooks().possessRecipeCount = std::move(possessRecipeCount);
}

void PrivateUserDefault::setMilestoneListener(MilestoneListener listener)
{
    hooks().milestones = std::move(listener);
}

void store_notices::afterCommit(std::function<void()> told)
{
    if (!told) return;
    if (auto* store = engine::KeyValueStore::shared())
        store->afterCommit(std::move(told));
    else
        told();
}

void store_notices::totalSalesWritten()
{
    afterCommit(hooks().listener.totalSalesWritten);
}

void store_notices::shopLevelChanged(int kind, int level)
{
    if (hooks().milestones.shopLevelChanged) hooks().milestones.shopLevelChanged(kind, level);
}

void store_notices::recipesChanged()
{
    if (hooks().milestones.recipesChanged) hooks().milestones.recipesChanged();
}

int store_notices::possessRecipeCount()
{
    return hooks().possessRecipeCount ? hooks().possessRecipeCount() : 0;
}

void store_notices::objectiveAttained(int index)
{
    if (!hooks().listener.objectiveAttained) return;
    afterCommit([index] {
        if (hooks().listener.objectiveAttained) hooks().listener.objectiveAttained(index);
    });
}

/*
 * Holds the callbacks other parts of the game register and runs them when a store setter reports a
 * write. Setters call the store_notices functions, which look the callback up in one shared Hooks
 * object. Score and objective callbacks wait for the commit, while the milestone callbacks and the
 * recipe count run at once. A callback that is not installed is logged and skipped.
 */
#include "save/StoreListeners.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "save/StoreNotices.h"

namespace {

struct Hooks {
    SaveStoreListener listener;
    MilestoneListener milestones;
    std::function<int()> possessRecipeCount;
};

// The function-local static is built on first use, so registration works whatever order the
// program's globals are initialised in.
Hooks& hooks()
{
    static Hooks h;
    return h;
}

// A write whose listener nothing installed is a fault of the wiring: said once per listener in
// the log, and the write itself stands.
void reportMissing(const char* listener, const char* lost)
{
    static std::set<std::string> told;
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // listener.
    if (told.insert(listener).second)
        engine::logLine("store", std::string("no ") + listener + " is installed: " + lost);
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
    // An empty function ends here, so totalSalesWritten can pass its listener on without a check
    // of its own.
    if (!told) return;
    if (auto* store = engine::KeyValueStore::shared())
        store->afterCommit(std::move(told));
    else
        told();
}

void store_notices::totalSalesWritten()
{
    if (!hooks().listener.totalSalesWritten) reportMissing("score listener", "the total sales are not reported");
    afterCommit(hooks().listener.totalSalesWritten);
}

void store_notices::shopLevelChanged(int kind, int level)
{
    if (!hooks().milestones.shopLevelChanged) {
        reportMissing("shop-level milestone listener", "the tutorial is not armed by shop levels");
        return;
    }
    hooks().milestones.shopLevelChanged(kind, level);
}

void store_notices::recipesChanged()
{
    if (!hooks().milestones.recipesChanged) {
        reportMissing("recipe milestone listener", "the tutorial is not armed by recipes");
        return;
    }
    hooks().milestones.recipesChanged();
}

int store_notices::possessRecipeCount()
{
    if (!hooks().possessRecipeCount) {
        reportMissing("recipe count", "a new recipe is reported with a count of 0");
        return 0;
    }
    return hooks().possessRecipeCount();
}

void store_notices::objectiveAttained(int index)
{
    if (!hooks().listener.objectiveAttained) {
        reportMissing("objective listener", "an attained objective's present does not open");
        return;
    }
    // The lambda looks the listener up again when it runs, since it may have been replaced or
    // cleared between the write and the commit.
    afterCommit([index] {
        if (hooks().listener.objectiveAttained) hooks().listener.objectiveAttained(index);
    });
}

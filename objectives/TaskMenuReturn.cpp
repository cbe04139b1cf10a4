#include "objectives/TaskMenuReturn.h"

#include "engine/scene/Node.h"

// The shell is being built beside this folder; until its header is in the tree the lists
// simply close.
#if __has_include("app/GameLayer.h")
#include "app/GameLayer.h"
#define YUGEMI_HAS_GAME_LAYER 1
#endif

namespace TaskMenuReturn {

void reopenTaskMenu(engine::Node* shell)
{
#ifdef YUGEMI_HAS_GAME_LAYER
    if (auto* game = dynamic_cast<GameLayer*>(shell)) game->createCatalogLayer();
#else
    (void)shell;
#endif
}

}  // namespace TaskMenuReturn

/*
 * Reopens the task menu through a checked cast, so a null shell is ignored too.
 */
#include "rewards/TaskMenuReturn.h"

#include "engine/scene/Node.h"
#include "kit/GameShell.h"

namespace TaskMenuReturn {

void reopenTaskMenu(engine::Node* shell)
{
    if (auto* game = dynamic_cast<GameShell*>(shell)) game->createCatalogLayer();
}

}  // namespace TaskMenuReturn

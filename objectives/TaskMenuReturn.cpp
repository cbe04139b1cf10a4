/*
 * Reopens the catalogue layer of a GameLayer; null or another node does nothing.
 */
#include "objectives/TaskMenuReturn.h"

#include "app/GameLayer.h"

namespace TaskMenuReturn {

void reopenTaskMenu(engine::Node* shell)
{
    if (auto* game = dynamic_cast<GameLayer*>(shell)) game->createCatalogLayer();
}

}  // namespace TaskMenuReturn

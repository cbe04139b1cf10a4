/*
 * Walks up the parent chain from a node to the nearest game shell.
 */
#include "kit/GameShell.h"

#include "engine/scene/Node.h"

GameShell* GameShell::enclosing(engine::Node* node)
{
    for (engine::Node* n = node; n; n = n->parent())
        if (auto* shell = dynamic_cast<GameShell*>(n)) return shell;
    return nullptr;
}

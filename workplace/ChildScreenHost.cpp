/*
 * Finds a screen's tab by following the parent links upwards and testing each node with
 * dynamic_cast.
 */
#include "workplace/ChildScreenHost.h"

#include "engine/scene/Node.h"

ChildScreenHost* ChildScreenHost::enclosing(engine::Node* node)
{
    for (; node; node = node->parent())
        if (auto* host = dynamic_cast<ChildScreenHost*>(node)) return host;
    return nullptr;
}

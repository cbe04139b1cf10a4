/*
 * Creates cells that stand for no row until given an index.
 */
#include "engine/scene/TableViewCell.h"

namespace engine {

Ptr<TableViewCell> TableViewCell::create()
{
    return makeObject<TableViewCell>();
}

}  // namespace engine

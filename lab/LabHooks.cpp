#include "lab/LabHooks.h"

#include "lab/OnigiriDetailLayer.h"
#include "shop/StoreListCell.h"

namespace LabHooks {

void install()
{
    StoreListCell::setCardOpener(
        [](int no, int style, engine::Node* from) { OnigiriDetailLayer::create(no, style, from); });
}

}  // namespace LabHooks

/*
 * Builds a horizontal bar and lays it on a holder as its child.
 */
#include "kit/LeftBar.h"

#include "engine/scene/ProgressBar.h"

using namespace engine;

ProgressBar* addLeftBar(Node* holder, const std::string& frameName, float percent, int tag)
{
    Ptr<ProgressBar> bar = ProgressBar::createWithFrameName(frameName);
    if (!bar) return nullptr;
    // Midpoint x 0 anchors the fill at the left edge, and the change rate lets only the width
    // vary.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(percent);
    Size s = bar->contentSize();
    bar->setPosition(s.width / 2, s.height / 2);
    holder->addChild(bar, tag, tag);
    return bar.get();
}

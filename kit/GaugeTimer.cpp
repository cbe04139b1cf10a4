/*
 * Shows a frame picture with a bar over it; the bar is found again by its tag whenever its
 * percentage is set or read.
 */
#include "kit/GaugeTimer.h"

#include "engine/scene/ProgressBar.h"
#include "kit/LeftBar.h"

using namespace engine;

namespace {
constexpr float kFull = 100;
}

Ptr<GaugeTimer> GaugeTimer::create(float, float, const std::string& frameName, const std::string& barName)
{
    return makeObject<GaugeTimer>(frameName, barName);
}

bool GaugeTimer::init(const std::string& frameName, const std::string& barName)
{
    const SpriteFrame* frame = SpriteFrameCache::shared().frame(frameName);
    if (!frame || !initWithFrame(*frame)) return false;
    // A missing bar picture does not fail init: the gauge then ignores new percentages and reports
    // 0.
    addLeftBar(this, barName, kFull, kTagBar);
    return true;
}

void GaugeTimer::setPercentage(float percent)
{
    if (auto* bar = dynamic_cast<ProgressBar*>(getChildByTag(kTagBar))) bar->setPercentage(percent);
}

float GaugeTimer::percentage() const
{
    auto* bar = dynamic_cast<ProgressBar*>(getChildByTag(kTagBar));
    return bar ? bar->percentage() : 0;
}

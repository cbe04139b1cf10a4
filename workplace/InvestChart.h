#pragma once

#include "common/GameConstants.h"
#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"
#include "workplace/Workplace.h"

namespace engine {
class Node;
}

// The investment screen's chart: the chart picture, the four department buttons at their
// places on it with their names, keys and level badges, and the four gauges that draw the
// levels as a quadrilateral around the centre. It builds these as children of the screen (tags
// in StoreInvestLayerTags.h) and keeps nothing but the chart's scale.
class InvestChart {
public:
    static constexpr int kDepartments = GameConstants::kDepartmentCount;
    using Levels = int[kDepartments];

    explicit InvestChart(engine::Node& screen) : screen_(screen) {}
    // Builds the chart of the workplace between `top` and `bottom`; a department button calls `tapped`.
    void build(Workplace place, float top, float bottom, engine::MenuItem::Callback tapped);
    // Enables the buttons that can be tapped, shows the closed keys and writes the badges.
    void refresh(const Levels& levels);
    // Scales the gauges to the levels: at once, or growing over `seconds`.
    void setGauges(const Levels& levels, float seconds);
    // The point of the chart in the department's direction at `level`.
    engine::Point tip(int department, int level) const;

private:
    void buildButtons(engine::MenuItem::Callback tapped);
    void buildGauges();

    engine::Node& screen_;  // the investment screen that owns this and its children
    Workplace place_ = Workplace::kShop;
    float scale_ = 1;
};

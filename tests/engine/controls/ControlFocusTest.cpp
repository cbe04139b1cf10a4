/*
 * Checks how keyboard focus moves between on-screen controls: the reading order they are sorted
 * into, and the control an arrow step leads to. Both tests build bare Control values by position,
 * with no scene or real nodes. The sort rearranges the list it is given, while nearestToward
 * leaves it alone and answers with an index into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/ControlFocus.h"

namespace {

using engine::Control;
using engine::ControlFocus;

Control at(float x, float y, const char* name)
{
    return Control{{x, y}, {20, 20}, "MenuItem", name, nullptr};
}

std::vector<std::string> names(const std::vector<Control>& controls)
{
    std::vector<std::string> out;
    for (const auto& c : controls) out.push_back(c.description);
    return out;
}

TEST(ControlFocusTest, ReadingOrderGoesByRowsFromTheTopEachFromTheLeft)
{
    // y grows upwards; centres a few points apart share a row.
    std::vector<Control> controls = {at(200, 100, "low right"), at(50, 300, "top left b"), at(20, 103, "low left"),
                                     at(10, 304, "top left a"), at(160, 200, "middle")};
    // 304 and 300 make one row, 200 the next, 103 and 100 the last; within a row the smaller x
    // comes first.
    ControlFocus::sortInReadingOrder(controls);
    EXPECT_EQ(names(controls),
              (std::vector<std::string>{"top left a", "top left b", "middle", "low left", "low right"}));
}

TEST(ControlFocusTest, AnArrowGoesToTheNearestControlThatWayAndStopsAtTheEdge)
{
    // A grid of a tab bar under two buttons side by side.
    std::vector<Control> controls = {at(100, 300, "a"),   at(220, 300, "b"),   at(40, 80, "tab1"),
                                     at(120, 80, "tab2"), at(200, 80, "tab3"), at(280, 80, "tab4")};
    // Counting from 1 keeps every node pointer different from null.
    for (size_t i = 0; i < controls.size(); ++i)
        controls[i].node = reinterpret_cast<const engine::Node*>(i + 1);  // told apart, never followed
    struct Case {
        int from;
        ControlFocus::Step step;
        int to;  // -1: nothing that way
    };
    using S = ControlFocus::Step;
    // Down from "a" at x 100 picks tab2, 20 points to the side, over tab1 at 60. Up from tab4
    // picks "b", 60 away against 180 for "a". Right from tab4 gives -1: the row does not wrap.
    for (const Case& c :
         {Case{0, S::Right, 1}, Case{1, S::Left, 0}, Case{0, S::Down, 3}, Case{1, S::Down, 4}, Case{5, S::Up, 1},
          Case{2, S::Up, 0}, Case{0, S::Up, -1}, Case{5, S::Right, -1}, Case{3, S::Left, 2}})
        EXPECT_EQ(ControlFocus::nearestToward(controls, controls[c.from], c.step), c.to)
            << controls[c.from].description << " step " << static_cast<int>(c.step);
}

}  // namespace

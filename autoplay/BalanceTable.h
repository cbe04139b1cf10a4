#pragma once

#include <map>
#include <string>
#include <vector>

// The balance comparison: the figures of several autoplayer runs (their summary.txt) side by
// side, and the economy's goals read from them, each with its figures and whether it holds.
namespace BalanceTable {

struct Run {
    std::string folder;
    std::map<std::string, std::string> figures;  // summary.txt: key -> value

    int visitsPerDay() const;
    // What the player left out: "", "no stars", "no staff", "no assistants", or several.
    std::string leftOut() const;
    std::string label() const;
    // A figure as a number; `missing` when absent or "-" (a milestone not reached).
    double number(const std::string& key, double missing = -1) const;
};

// Reads `folder`/summary.txt; false with `error` when it cannot.
bool read(const std::string& folder, Run& out, std::string& error);

struct Goal {
    std::string text;
    std::string figures;
    bool met = false;
};
std::vector<Goal> goals(const std::vector<Run>& runs);

// The whole page: the table, the goals and the charts (`charts` maps a style's visits a day
// to the chart's file name beside the page).
std::string page(const std::vector<Run>& runs, const std::map<int, std::string>& charts);

}  // namespace BalanceTable

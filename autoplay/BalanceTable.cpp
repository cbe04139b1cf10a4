#include "autoplay/BalanceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace BalanceTable {

namespace {

// The goals' thresholds.
constexpr double kLongestIdleRun = 3;
constexpr double kLastInvestmentShare = 2.0 / 3;
constexpr double kSpentShare = 0.5;
constexpr double kSystemWorthMoney = 0.10;
constexpr double kSystemWorthDays = 1;
constexpr double kCasualFirstDay = 14, kCasualLastDay = 21;
constexpr int kCasual = 6, kKeen = 24, kRare = 2;
constexpr double kTutorialRecommendedSales = 1;

std::string fixed(double v, int decimals)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string day(const Run& r, const std::string& key)
{
    const double d = r.number(key);
    return d < 0 ? "not reached" : fixed(d, 1);
}

std::string millions(double v)
{
    return fixed(v / 1e6, 2) + " M";
}

const Run* find(const std::vector<Run>& runs, int perDay, const std::string& leftOut)
{
    for (const Run& r : runs)
        if (r.visitsPerDay() == perDay && r.leftOut() == leftOut && r.number("irregular", 0) == 0 &&
            r.number("away_days", 0) == 0)
            return &r;
    return nullptr;
}

// A milestone day, or a day past the play time when it was not reached.
double dayOr(const Run& r, const std::string& key)
{
    const double d = r.number(key);
    return d < 0 ? 1e9 : d;
}

}  // namespace

int Run::visitsPerDay() const
{
    return static_cast<int>(number("visits_per_day", 0));
}

std::string Run::leftOut() const
{
    std::vector<std::string> parts;
    if (number("ignore_stars", 0) != 0) parts.push_back("no stars");
    if (number("no_staff", 0) != 0) parts.push_back("no staff");
    if (number("no_assistants", 0) != 0) parts.push_back("no assistants");
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string Run::label() const
{
    std::string l = std::to_string(visitsPerDay()) + " a day";
    if (!leftOut().empty()) l += ", " + leftOut();
    if (number("irregular", 0) != 0) l += ", irregular";
    if (number("away_days", 0) > 0) l += ", " + fixed(number("away_days", 0), 0) + " days away";
    const double seed = number("seed", 1);
    if (seed != 1) l += ", seed " + fixed(seed, 0);
    return l;
}

double Run::number(const std::string& key, double missing) const
{
    auto it = figures.find(key);
    if (it == figures.end() || it->second == "-") return missing;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    return end && *end == '\0' ? v : missing;
}

bool read(const std::string& folder, Run& out, std::string& error)
{
    std::ifstream in(folder + "/summary.txt");
    if (!in) {
        error = "no summary.txt in " + folder;
        return false;
    }
    out.folder = folder;
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        out.figures[line.substr(0, space)] = line.substr(space + 1);
    }
    if (out.visitsPerDay() <= 0) {
        error = folder + "/summary.txt names no visits a day";
        return false;
    }
    return true;
}

std::vector<Goal> goals(const std::vector<Run>& runs)
{
    std::vector<Goal> out;
    for (int perDay : {kRare, kCasual, kKeen}) {
        const Run* r = find(runs, perDay, "");
        if (!r) continue;
        const std::string who = std::to_string(perDay) + " a day: ";
        const double idle = r->number("longest_idle_run");
        out.push_back(
            {who + "at most " + fixed(kLongestIdleRun, 0) + " visits in a row without a purchase or a research order",
             "longest run " + fixed(idle, 0), idle >= 0 && idle <= kLongestIdleRun});
        const double last = r->number("last_investment_day"), all = r->number("all_recipes_day");
        out.push_back({who + "the last investment after two thirds of the time to 100 recipes",
                       "day " + fixed(last, 1) + " of " + fixed(all, 1),
                       last >= 0 && all > 0 && last >= kLastInvestmentShare * all});
        const double earned = r->number("money_earned", 0), spent = r->number("money_spent", 0);
        out.push_back({who + "at least half of the money earned is spent", millions(spent) + " of " + millions(earned),
                       earned > 0 && spent >= kSpentShare * earned});
    }
    for (int perDay : {kCasual, kKeen}) {
        const Run* full = find(runs, perDay, "");
        if (!full) continue;
        for (const char* leftOut : {"no stars", "no staff", "no assistants"}) {
            const Run* without = find(runs, perDay, leftOut);
            if (!without) continue;
            const double money = full->number("money_earned_by_all_recipes", 0),
                         moneyWithout = without->number("money_earned_by_all_recipes", 0);
            const double loss = money > 0 ? 1 - moneyWithout / money : 0;
            const double shopLater = dayOr(*without, "largest_shop_day") - dayOr(*full, "largest_shop_day");
            const double recipesLater = dayOr(*without, "all_recipes_day") - dayOr(*full, "all_recipes_day");
            out.push_back(
                {std::to_string(perDay) + " a day: " + leftOut + " costs 10 % of the money or a day",
                 fixed(100 * std::abs(loss), 0) + (loss < 0 ? " % more" : " % less") +
                     " money by 100 recipes, the largest shop " + fixed(shopLater, 1) + " days later, 100 recipes " +
                     fixed(recipesLater, 1) + " days later",
                 loss >= kSystemWorthMoney || shopLater >= kSystemWorthDays || recipesLater >= kSystemWorthDays});
        }
    }
    const Run* casual = find(runs, kCasual, "");
    const Run* keen = find(runs, kKeen, "");
    if (casual && keen) {
        const double c = dayOr(*casual, "all_recipes_day"), k = dayOr(*keen, "all_recipes_day");
        out.push_back({"a keen player is never slower: 100 recipes at 24 a day no later than at 6 a day",
                       "day " + fixed(k, 1) + " against day " + fixed(c, 1), k <= c});
    }
    if (casual) {
        const double c = dayOr(*casual, "all_recipes_day");
        out.push_back({"6 a day: 100 recipes between day 14 and day 21", "day " + fixed(c, 1),
                       c >= kCasualFirstDay && c <= kCasualLastDay});
    }
    for (int perDay : {kRare, kCasual}) {
        const Run* r = find(runs, perDay, "");
        if (!r) continue;
        // The tutorial has one recommended set sold; more means the player chose them.
        const double recommended = r->number("sales_recommended", 0),
                     famous = r->number("sales_four_star_combination", 0) + r->number("sales_five_stars", 0);
        out.push_back({std::to_string(perDay) + " a day: the recommended sets and the famous combinations are "
                                                "each the best sale at some point",
                       fixed(recommended, 0) + " recommended, " + fixed(famous, 0) + " four- and five-star sales",
                       recommended > kTutorialRecommendedSales && famous > 0});
    }
    return out;
}

std::string page(const std::vector<Run>& runs, const std::map<int, std::string>& charts)
{
    std::vector<Run> sorted = runs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Run& a, const Run& b) {
        if (a.visitsPerDay() != b.visitsPerDay()) return a.visitsPerDay() < b.visitsPerDay();
        return a.leftOut().size() < b.leftOut().size();
    });
    std::ostringstream s;
    s << "# The economy, as the autoplayer plays it\n\n"
      << "Drawn by `scripts/balance.sh`: the autoplayer (seed 1) plays the game from its first start to every "
         "recipe and the largest shop at 2, 6 and 24 visits a day, and again leaving out the stars (the dearest "
         "set whatever its rating), the shop staff or the lab assistants. Days are days of play from the first "
         "start; a purchase is a level, a worker or a coin recipe; the hires include the tutorial's one of "
         "each.\n\n"
      << "| Run | Largest shop | 100 recipes | Last investment | Money earned | Spent | Longest run of visits "
         "without a purchase or research | Staff hired | Assistants hired | Sales: plain / 4★ combination / 5★ / "
         "recommended | Outcome |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Run& r : sorted) {
        const double earned = r.number("money_earned", 0), spent = r.number("money_spent", 0);
        s << "| " << r.label() << " | " << day(r, "largest_shop_day") << " | " << day(r, "all_recipes_day") << " | "
          << day(r, "last_investment_day") << " | " << millions(earned) << " | " << millions(spent) << " ("
          << fixed(earned > 0 ? 100 * spent / earned : 0, 0) << " %) | " << fixed(r.number("longest_idle_run", 0), 0)
          << " | " << fixed(r.number("shop_staff_hired", 0), 0) << " | "
          << fixed(r.number("lab_assistants_hired", 0), 0) << " | " << fixed(r.number("sales_plain", 0), 0) << " / "
          << fixed(r.number("sales_four_star_combination", 0), 0) << " / " << fixed(r.number("sales_five_stars", 0), 0)
          << " / " << fixed(r.number("sales_recommended", 0), 0) << " | "
          << (r.figures.count("outcome") ? r.figures.at("outcome") : "") << " |\n";
    }
    s << "\n## Goals\n\n| Goal | Figures | Met |\n|---|---|---|\n";
    for (const Goal& g : goals(sorted))
        s << "| " << g.text << " | " << g.figures << " | " << (g.met ? "yes" : "**no**") << " |\n";
    if (!charts.empty()) {
        s << "\n## Money, recipes and the shop's size over the play time\n\n";
        for (const auto& [perDay, file] : charts)
            s << perDay << " visits a day:\n\n![" << perDay << " a day](" << file << ")\n\n";
    }
    return s.str();
}

}  // namespace BalanceTable

#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/GameBook.h"
#include "autoplay/Screen.h"

// What happened during a run, taken from the looks at the game: the milestones with the time
// and the visit at which each was first seen, samples of money and recipes for the chart, and
// the totals for the summary.
class PlayLog {
public:
    struct Milestone {
        std::string name;
        std::optional<double> seconds;  // since the first start; empty: not reached
        long long visit = 0;
    };
    struct Sample {
        double seconds = 0;
        long long money = 0, coins = 0, recipes = 0, shopLevel = 1;
    };

    PlayLog(const GameBook& book, double start);

    // Every look passes through here, with the number of the visit (from 1) it was taken on.
    void observe(const Screen& s, long long visit);
    // A visit began (the game was started) and ended: the time in the game, and a sample for
    // the chart.
    void visitStarted(double time) { visitStart_ = time; }
    void visitEnded(const Screen& s);
    double secondsInGame() const { return inGame_; }
    void countMove(const std::string& purpose) { ++moves_[purpose]; }
    // The run ended at `time`.
    void end(double time) { end_ = time; }

    // Every milestone in the report's order, reached or not.
    std::vector<Milestone> milestones() const;
    const std::vector<Sample>& samples() const { return samples_; }
    const std::map<std::string, long long>& moves() const { return moves_; }
    const std::map<std::string, long long>& totals() const { return totals_; }
    // Seconds the counter and the lab spent in each state.
    const std::map<std::string, double>& shares() const { return shares_; }
    long long visits() const { return visits_; }
    double lastSeconds() const { return std::max(end_, lastTime_) - start_; }
    long long recipes() const { return recipes_; }
    // The pieces not owned at the last look.
    std::vector<int> missingRecipes() const;
    bool reached(const std::string& milestone) const { return seen_.count(milestone) != 0; }
    // When the last level of any department was bought (seconds since the first start).
    std::optional<double> lastInvestment() const { return lastInvestment_; }
    // The money earned up to the look that first saw every recipe owned.
    std::optional<long long> earnedByLastRecipe() const { return earnedByLastRecipe_; }
    // The longest run of visits in a row with no purchase (a level, a worker, a coin recipe)
    // and no research ordered, up to the visit of the last recipe (or the last visit).
    long long longestIdleRun() const;
    // The sales collected by the kind of set: "recommended", "four-star combination",
    // "five stars" (a famous set or one with the top piece) and "plain" (three stars or fewer).
    const std::map<std::string, long long>& salesByKind() const { return salesByKind_; }

    static std::string stageStart(int stage);
    static std::string stageEnd(int stage);
    static std::string expansion(int level);
    static std::string recipeCount(int count);
    static const char* const kFirstInvestment;

private:
    void mark(const std::string& name, double time, long long visit);
    void account(const StoreLines& before, double from, double to);
    long long countRecipes(const StoreLines& store) const;
    std::string saleKind(const StoreLines& store) const;

    const GameBook& book_;
    double start_;
    std::vector<std::string> order_;
    std::map<std::string, Milestone> seen_;
    std::vector<Sample> samples_;
    std::map<std::string, long long> moves_;
    std::map<std::string, long long> totals_;
    std::map<std::string, double> shares_;
    std::optional<StoreLines> last_;
    double lastTime_ = 0;
    double end_ = 0;
    double visitStart_ = 0;
    double inGame_ = 0;
    long long visits_ = 0;
    long long recipes_ = 0;
    std::optional<double> lastInvestment_;
    std::optional<long long> earnedByLastRecipe_;
    std::set<long long> activeVisits_;  // visits with a purchase or a research order
    std::map<std::string, long long> salesByKind_;
};

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autoplay/AutoplayRun.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/Report.h"

namespace fs = std::filesystem;

namespace {

class AutoplayRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/yugemi-autoplay-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        std::string error;
        ASSERT_TRUE(book.load(YUGEMI_RESOURCE_DIR, error)) << error;
        options.program = YUGEMI_BINARY;
        options.resources = YUGEMI_RESOURCE_DIR;
        options.reportDir = dir + "/report";
    }
    void TearDown() override { fs::remove_all(dir); }

    int run(const std::vector<std::string>& args, std::string& err)
    {
        AutoplayOptions o = options;
        std::string error;
        if (!o.parse(args, error)) {
            err = error;
            return kAutoplayBadInput;
        }
        std::ostringstream out, errors;
        const int code = runAutoplay(o, out, errors);
        err = errors.str();
        return code;
    }

    std::string dir;
    GameBook book;
    AutoplayOptions options;
};

// Parameters out of range and a report folder that cannot be written: a message that says
// which, and exit code 2, before any play.
TEST_F(AutoplayRunTest, BadParametersAreRefusedWithAMessage)
{
    std::ofstream(dir + "/a-file") << "not a folder";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--visits-per-day", "0"}, "--visits-per-day"},
        {{"--visits-per-day", "six"}, "--visits-per-day"},
        {{"--seed", "-1"}, "--seed"},
        {{"--days", "0"}, "--days"},
        {{"--patience", "-5"}, "--patience"},
        {{"--frobnicate", "1"}, "unknown option"},
        {{"--seed"}, "needs a value"},
        {{"--report", dir + "/a-file/report"}, "report folder"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(run(c.args, err), kAutoplayBadInput) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << "message: " << err;
    }
    EXPECT_FALSE(fs::exists(dir + "/report/report.md")) << "nothing was played";
}

// The first two days of play through the real program: the opening is followed balloon by
// balloon to its end on the first visit, every visit collects the sale of the one before and
// opens the research it ordered, the recommended-set stage (whose own sale replaces the one
// being collected) is played on the second day, and nothing is left hanging; the same seed
// plays the same days.
TEST_F(AutoplayRunTest, TheFirstDaysArePlayedAsTheScreensAllowAndTheSameSeedPlaysThemAgain)
{
    options.days = 2;
    struct Played {
        Autoplayer::Result result;
        PlayLog log;
        std::string report;
    };
    auto play = [&](const std::string& save) {
        Autoplayer player(options, book, save);
        Autoplayer::Result r = player.run();
        return Played{r, player.log(), Report::text(options, r, player.log())};
    };
    const Played first = play(dir + "/first.db");
    const PlayLog& log = first.log;
    ASSERT_EQ(first.result.outcome, Autoplayer::Outcome::OutOfTime) << first.result.why;
    EXPECT_EQ(log.visits(), 13) << "six visits a day, the thirteenth at the end of the second";
    EXPECT_TRUE(log.reached(PlayLog::stageEnd(5))) << "ten recipes by the second day start the recommended sets";

    for (const PlayLog::Milestone& m : log.milestones()) {
        if (m.name == PlayLog::stageStart(1) || m.name == PlayLog::stageEnd(1)) {
            ASSERT_TRUE(m.seconds) << m.name;
            EXPECT_EQ(m.visit, 1) << m.name;
        }
        // A stage that starts is played to its end within the visit.
        const std::string starts = " starts";
        if (m.seconds && m.name.size() > starts.size() &&
            m.name.compare(m.name.size() - starts.size(), starts.size(), starts) == 0) {
            const std::string end = m.name.substr(0, m.name.size() - starts.size()) + " ends";
            EXPECT_TRUE(log.reached(end)) << m.name << " without its end";
        }
    }
    auto total = [&log](const char* name) {
        auto it = log.totals().find(name);
        return it == log.totals().end() ? 0 : it->second;
    };
    EXPECT_GE(total("sales collected"), 12);
    EXPECT_GE(total("researches ordered"), 12);
    EXPECT_GE(log.recipes(), 10) << "the opening's recipe and the certain ones ordered on each visit";
    EXPECT_GT(total("coins earned"), 0) << "the daily objectives pay";

    const Played second = play(dir + "/second.db");
    EXPECT_EQ(second.result.outcome, first.result.outcome);
    EXPECT_EQ(second.report, first.report);
}

// A game that stops moving (here its blocker stays without a balloon) stops the run with a
// report of where, the node tree and a screenshot, and exit code 1, instead of a run that
// never ends.
TEST_F(AutoplayRunTest, AGameThatStopsMovingEndsTheRunWithAReportOfWhere)
{
    options.program = YUGEMI_SOURCE_DIR "/tests/autoplay/stuck-game.sh";
    std::string err;
    EXPECT_EQ(run({}, err), kAutoplayFailed);
    EXPECT_NE(err.find("nothing changed"), std::string::npos) << err;
    std::ifstream stuck(options.reportDir + "/stuck.txt");
    std::stringstream text;
    text << stuck.rdbuf();
    EXPECT_NE(text.str().find("BaseAlertLayer"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Tutorial stage running: 1"), std::string::npos) << text.str();
    EXPECT_TRUE(fs::exists(options.reportDir + "/stuck-tree.txt"));
    EXPECT_TRUE(fs::exists(options.reportDir + "/stuck.png"));
    EXPECT_TRUE(fs::exists(options.reportDir + "/report.md")) << "the report of what was played before";
}

}  // namespace

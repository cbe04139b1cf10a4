/*
 * Runs the game program as a separate process with a written script of touches, then checks its
 * printed output and its events log. Script, save file and output share one temporary folder,
 * which is read into strings and removed before the checks. The exit status is checked first, with
 * the error output as the message, since the later text checks mean little after a failed run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// in the test.
std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The reward tab played by the yugemi program through a script, as a player would, with the
// desktop activity behind the bridge: both offers, the notice each time, the music and the
// events log beside the save file.
TEST(RewardScriptTest, BothOffersShowTheNoticeAndTheMusicComesBack)
{
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/yugemi-reward-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path dir = pattern;
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts. The echoed words separate the printed logs by step. Of the last
    // three rewards only 500 may count, hence money 500 and one delivery.
    std::ofstream(dir / "script") << "touch 160 240\nframes 240\nset Yugemi_TutorialProgress_1_0 int 2\nframes 1\n"
                                     "tap 1/20/12\nframes 1\nsounds\ncalls\n"
                                     "tap \"btn_ad_reward1.png\"\nframes 1\n"
                                     "expect-text 303/4 オファーは\\nこのバージョンでは\\nご利用いただけません\n"
                                     "echo first\nsounds\ncalls\n"
                                     "tap 303/7/5\nframes 1\nexpect-exists 303 0\necho closed\nsounds\n"
                                     "tap \"btn_ad_reward2.png\"\nframes 1\nexpect-exists 1/6/3/4 1\n"
                                     "drag 160 250 160 320\nframes 1\ntap \"btn_ad.png\"\nframes 1\n"
                                     "expect-exists 303 1\necho second\ncalls\n"
                                     "reward -5\nreward 0\nreward 500\nframes 1\n"
                                     "expect-store Yugemi_GaugeMoney 500\nexpect-store Yugemi_DailyMigrantNumber 1\n";
    std::string command = std::string("'") + YUGEMI_BINARY + "' --headless --save '" + (dir / "save.db").string() +
                          "' --clock 1766502300 --script '" + (dir / "script").string() + "' >'" +
                          (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    // The result is a wait status, not an exit code, so it has to be taken apart with the W
    // macros.
    int status = std::system(command.c_str());
    std::string out = slurp(dir / "out"), err = slurp(dir / "err"), events = slurp(dir / "events.log");
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;

    std::string afterTab = out.substr(out.find("REWARD_TAPPED"));
    // One unbroken string pins the order as well: click, silence, wall call, notice closed, volume
    // back.
    EXPECT_NE(afterTab.find("first\neffect SE_Button_1.mp3\nvolume 0\nshowTapJoyWall()\nclosed\nvolume 1\n"),
              std::string::npos)
        << out;
    EXPECT_NE(afterTab.find("second\nshowAppDriverWall()\n"), std::string::npos) << out;
    EXPECT_NE(events.find("\"call\":\"showTapJoyWall\",\"shown\":false"), std::string::npos) << events;
    EXPECT_NE(events.find("\"call\":\"showAppDriverWall\",\"shown\":false"), std::string::npos) << events;
}

}  // namespace

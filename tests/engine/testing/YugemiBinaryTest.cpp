#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the real program through the shell; keeps its exit code, output and error output.
class YugemiBinaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/yugemi-binary-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = dir + "/save.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string slurp(const std::string& path)
    {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    int yugemi(const std::string& arguments, const std::string& stdinFile = "")
    {
        std::string command = std::string("'") + YUGEMI_BINARY + "' " + arguments + " >'" + dir + "/out' 2>'" + dir +
                              "/err'" + (stdinFile.empty() ? " </dev/null" : " <'" + stdinFile + "'");
        int status = std::system(command.c_str());
        out = slurp(dir + "/out");
        err = slurp(dir + "/err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int script(const std::string& text)
    {
        write(dir + "/script", text);
        return yugemi("--headless --save '" + save + "' --clock 1700000000 --seed 3 --script '" + dir + "/script'");
    }

    std::string dir, save, out, err;
};

TEST_F(YugemiBinaryTest, HeadlessScriptPlaysTheDemoScreenOnItsSaveFile)
{
    ASSERT_EQ(script("expect-text 2 ゆげみ屋へようこそ\n"
                     "tap 3\n"
                     "frames 24\n"
                     "tap \"いらっしゃい\"\n"
                     "expect-text 2 いらっしゃいませ\\n2杯目\n"
                     "expect-store Demo_Taps 2\n"
                     "store Demo_\n"
                     "echo end\n"),
              0)
        << err;
    EXPECT_EQ(out, "Demo_Taps=2\nend\n");
    // A second run on the same file starts from what the first one stored.
    ASSERT_EQ(script("expect-text 2 いらっしゃいませ\\n2杯目\ntree 3\n"), 0) << err;
    EXPECT_EQ(out.substr(0, out.find(' ')), "3");
    EXPECT_NE(out.find("\n  1 Label visible=1 "), std::string::npos) << out;
}

TEST_F(YugemiBinaryTest, ExitCodesOfFailedAndUnparsableScripts)
{
    EXPECT_EQ(script("echo a\nexpect-store Demo_Taps 5\necho b\n"), 1);
    EXPECT_EQ(out, "a\n");
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    EXPECT_NE(err.find("saw <absent>"), std::string::npos) << err;

    EXPECT_EQ(script("echo a\nfrobnicate\n"), 2);
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;

    EXPECT_EQ(yugemi("--headless --save '" + save + "' --script '" + dir + "/missing'"), 2);
    EXPECT_EQ(yugemi("--no-such-option"), 2);
    EXPECT_NE(err.find("unknown option"), std::string::npos) << err;
    EXPECT_EQ(yugemi("--headless --save '" + save + "'"), 2) << "headless needs a script";
    EXPECT_EQ(yugemi("--version"), 0);
    EXPECT_EQ(out.rfind("yugemi ", 0), 0u) << out;
    EXPECT_EQ(yugemi("--help"), 0);
    EXPECT_NE(out.find("--script"), std::string::npos);
}

TEST_F(YugemiBinaryTest, ScriptFromStandardInput)
{
    write(dir + "/in", "tap 3\necho one\nexpect-store Demo_Taps 1\necho two\n");
    ASSERT_EQ(yugemi("--headless --save '" + save + "' --clock 1700000000 --script -", dir + "/in"), 0) << err;
    EXPECT_EQ(out, "one\ntwo\n");
}

TEST_F(YugemiBinaryTest, AStoreThatIsNotADatabaseStopsTheRunAndIsLeftAlone)
{
    const std::string junk = "this is not a database, it is a shopping list\n";
    write(save, junk);
    write(dir + "/script", "echo ran\n");
    EXPECT_EQ(yugemi("--headless --save '" + save + "' --script '" + dir + "/script'"), 1);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find(save), std::string::npos) << err;
    EXPECT_EQ(slurp(save), junk);
}

TEST_F(YugemiBinaryTest, DefaultSaveFileLivesInTheDataFolder)
{
    write(dir + "/script", "tap 3\n");
    std::string env = "XDG_DATA_HOME='" + dir + "/data' ";
    std::string command = env + "'" + YUGEMI_BINARY + "' --headless --script '" + dir + "/script' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir + "/data/yugemi/save.db"));
}

}  // namespace

/*
 * Runs the built game as a separate process and checks what its command line gives back: exit
 * code, standard output, error output and the files it leaves. Every test gets its own temporary
 * folder for save file, script and captured output, so runs within one test can share a save while
 * tests do not. The tests go through the shell and read the captured files after the process has
 * ended, except the pipe test, which forks the program itself to talk to it while it runs. They
 * expect 0 for success, 1 for a run that fails and 2 for a command line or script that cannot be
 * used.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/yugemi-binary-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = dir + "/save.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that cannot be opened reads as "", the same as an empty one.
    static std::string slurp(const std::string& path)
    {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next run starts. An existing file is replaced.
    void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    // The program's path and the redirections are quoted here; paths inside `arguments` must be
    // quoted by the caller. Without an input file the program reads /dev/null, so "--script -"
    // meets the end of its input at once instead of waiting on the terminal.
    int yugemi(const std::string& arguments, const std::string& stdinFile = "")
    {
        std::string command = std::string("'") + YUGEMI_BINARY + "' " + arguments + " >'" + dir + "/out' 2>'" + dir +
                              "/err'" + (stdinFile.empty() ? " </dev/null" : " <'" + stdinFile + "'");
        int status = std::system(command.c_str());
        out = slurp(dir + "/out");
        err = slurp(dir + "/err");
        // std::system returns a wait status, not an exit code; -1 marks a run that did not exit
        // normally and matches none of the codes expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The fixed clock and seed make runs repeatable. The save file is the same for each call
    // within a test, so a second script sees what the first one stored.
    int script(const std::string& text)
    {
        writeFile(dir + "/script", text);
        return yugemi("--headless --save '" + save + "' --clock 1700000000 --seed 3 --script '" + dir + "/script'");
    }

    // `out` and `err` hold the latest run only; check them before starting the next one.
    std::string dir, save, out, err;
};

// The sound setting flips three times: absent counts as on, the first tap stores false, the tap on
// the speaker picture stores true, and the third tap stores false again. That last value is what
// the second run expects. A passing expect-store prints nothing, which is why none appears in the
// output.
TEST_F(YugemiBinaryTest, HeadlessScriptPlaysTheTitleOnItsSaveFile)
{
    ASSERT_EQ(script("expect-store Yugemi_Sound <absent>\n"
                     "tap 11/19\n"
                     "frames 24\n"
                     "expect-store Yugemi_Sound false\n"
                     "tap \"title_icon_speaker_off.png\"\n"
                     "store Yugemi_Sound\n"
                     "sounds\n"
                     "tap 11/19\n"
                     "tap 11/20\n"
                     "calls\n"
                     "echo end\n"),
              0)
        << err;
    EXPECT_EQ(out,
              "Yugemi_Sound=true\n"
              "music BGM_Title.mp3 loop\nmusic-stop\nmusic BGM_Title.mp3 loop\n"
              "showAd(true)\nshowGenuineAd(0)\nshowIconAd(1)\n"
              "setAmoadButton(0, true, 0.3688, 0.875, 0.1375, 0.0917)\n"
              "reportFlurryWithEvent(\"T_TWITTER\")\nlaunchTwitter(1, 0, \"m\", \"\")\nend\n");
    // A second run on the same file starts from what the first one stored.
    ASSERT_EQ(script("expect-store Yugemi_Sound false\ntree 11\n"), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\n')).substr(0, 8), "11 Menu ") << out;
    EXPECT_NE(out.find("\"title_icon_speaker_off.png\""), std::string::npos) << out;
}

// The echo lines split the output into stretches, so each check looks at what was printed between
// two known moments. The exit code must be 0 even though quitting leaves the last echo unread.
TEST_F(YugemiBinaryTest, TheTitlesBackKeyAsksWhetherToLeaveAndYesQuits)
{
    ASSERT_EQ(script("frames 24\n"
                     "key back\n"
                     "frames 2\n"
                     "echo asked\n"
                     "tree 303\n"
                     "tap 303/\"tmp_btn_no.png\"\n"
                     "frames 2\n"
                     "echo answered no\n"
                     "controls\n"
                     "key back\n"
                     "frames 2\n"
                     "tap 303/\"tmp_btn_yes.png\"\n"
                     "frames 2\n"
                     "echo still playing\n"),
              0)
        << err;
    const size_t asked = out.find("asked\n"), no = out.find("answered no\n");
    ASSERT_NE(asked, std::string::npos) << out;
    ASSERT_NE(no, std::string::npos) << out;
    EXPECT_NE(out.substr(asked, no - asked).find("\"ゲームを終了しますか？\""), std::string::npos) << out;
    // The second back key raises the question again, but nothing prints the tree after that, so
    // this looks at the `controls` listing taken after "no".
    EXPECT_EQ(out.substr(no).find("ゲームを終了しますか？"), std::string::npos) << "no closes the question: " << out;
    EXPECT_NE(out.substr(no).find("title_icon_speaker"), std::string::npos) << "the title plays on: " << out;
    EXPECT_EQ(out.find("still playing"), std::string::npos) << "yes quits the game: " << out;
}

TEST_F(YugemiBinaryTest, CheckDataPassesTheShippedTablesAndNamesABrokenOne)
{
    EXPECT_EQ(yugemi("--check-data"), 0) << err;
    // Work on a copy, so that the shipped tables stay as they are for the other tests.
    const std::string broken = dir + "/resources";
    fs::copy(YUGEMI_RESOURCE_DIR, broken, fs::copy_options::recursive);
    std::string onigiri = slurp(broken + "/ONIGIRI.plist");
    size_t at = onigiri.find("<key>PRICE</key>");
    ASSERT_NE(at, std::string::npos);
    // 16 is the length of "<key>PRICE</key>" (5 + 5 + 6). Just the first match is renamed, so one
    // entry out of the whole table lacks its price.
    onigiri.replace(at, 16, "<key>PRIZE</key>");
    writeFile(broken + "/ONIGIRI.plist", onigiri);
    EXPECT_EQ(yugemi("--check-data --resources '" + broken + "'"), 1);
    EXPECT_NE(err.find("ONIGIRI.plist"), std::string::npos) << err;
    EXPECT_NE(err.find("PRICE"), std::string::npos) << err;
    // The game refuses to start on it rather than failing later on a screen.
    writeFile(dir + "/script", "echo ran\n");
    EXPECT_EQ(yugemi("--headless --resources '" + broken + "' --save '" + save + "' --script '" + dir + "/script'"), 1);
    EXPECT_EQ(out, "");
}

TEST_F(YugemiBinaryTest, CheckDataNamesATextOfTheCodeWithoutItsEnglish)
{
    const std::string broken = dir + "/resources";
    fs::copy(YUGEMI_RESOURCE_DIR, broken, fs::copy_options::recursive);
    std::string english = slurp(broken + "/ENGLISH.plist");
    const std::string entry = "<key>投資しますか？</key>";
    const size_t at = english.find(entry);
    ASSERT_NE(at, std::string::npos);
    // Dropping the question mark leaves a well-formed table whose key no longer matches the text
    // in the code. The length is in bytes, as `find` and `replace` count them, not in characters.
    english.replace(at, entry.size(), "<key>投資しますか</key>");
    writeFile(broken + "/ENGLISH.plist", english);
    EXPECT_EQ(yugemi("--check-data --resources '" + broken + "'"), 1);
    EXPECT_NE(err.find("ENGLISH.plist: TEXTS: no English text for the code's text \"投資しますか？\""),
              std::string::npos)
        << err;
    writeFile(dir + "/script", "echo ran\n");
    EXPECT_EQ(yugemi("--headless --resources '" + broken + "' --save '" + save + "' --script '" + dir + "/script'"), 1)
        << "the game refuses to start without it";
}

// A failed expectation ends with 1, after the lines before it have run; an unknown command, a
// missing script or a bad option ends with 2. Both script errors name the line, counted from 1.
TEST_F(YugemiBinaryTest, ExitCodesOfFailedAndUnparsableScripts)
{
    EXPECT_EQ(script("echo a\nexpect-store Yugemi_Nothing 5\necho b\n"), 1);
    EXPECT_EQ(out, "a\n");
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    EXPECT_NE(err.find("saw <absent>"), std::string::npos) << err;

    EXPECT_EQ(script("echo a\nfrobnicate\n"), 2);
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;

    EXPECT_EQ(yugemi("--headless --save '" + save + "' --script '" + dir + "/missing'"), 2);
    EXPECT_EQ(yugemi("--no-such-option"), 2);
    EXPECT_NE(err.find("unknown option"), std::string::npos) << err;
    EXPECT_EQ(yugemi("--headless --save '" + save + "'"), 2) << "headless needs a script";
    // A path of its own, since `save` already exists from the runs above. The next three runs all
    // name it, and the check after them covers all three.
    const std::string untouched = dir + "/untouched.db";
    EXPECT_EQ(yugemi("--headless --clock soon --save '" + untouched + "' --script -"), 2);
    EXPECT_NE(err.find("--clock needs whole seconds"), std::string::npos) << err;
    EXPECT_EQ(yugemi("--seed -1 --save '" + untouched + "'"), 2);
    EXPECT_EQ(yugemi("--script - --save '" + untouched + "'"), 2) << "a script is for headless runs only";
    EXPECT_FALSE(fs::exists(untouched)) << "a usage error touches no save file";
    EXPECT_EQ(yugemi("--version"), 0);
    // rfind with start 0 can match at the very beginning only, so this tests for a prefix.
    EXPECT_EQ(out.rfind("yugemi ", 0), 0u) << out;
    EXPECT_EQ(yugemi("--help"), 0);
    EXPECT_NE(out.find("--script"), std::string::npos);
}

TEST_F(YugemiBinaryTest, ScriptFromStandardInput)
{
    writeFile(dir + "/in", "tap 11/19\necho one\nexpect-store Yugemi_Sound false\necho two\n");
    ASSERT_EQ(yugemi("--headless --save '" + save + "' --clock 1700000000 --script -", dir + "/in"), 0) << err;
    EXPECT_EQ(out, "one\ntwo\n");
}

// Reads from `fd` up to and including the next line break; "" at the end of the stream. The
// wait is bounded only so that a runner that keeps its answer buffered fails instead of hanging.
std::string readLine(int fd)
{
    constexpr int kDeadlockGuardMs = 30000;
    std::string line;
    char c = 0;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kDeadlockGuardMs) <= 0) return line + "<no answer>";
        // One byte at a time, so that nothing of the following line is taken from the pipe and
        // lost between calls. At the end of the stream read gives 0, and what has been gathered so
        // far is returned.
        if (read(fd, &c, 1) != 1) return line;
        line += c;
        if (c == '\n') return line;
    }
}

TEST_F(YugemiBinaryTest, AnswersEachCommandBeforeTheNextArrivesThroughAPipe)
{
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    // Built before the fork, so parent and child use the same path.
    std::string errFile = dir + "/err";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        FILE* e = std::fopen(errFile.c_str(), "w");
        if (e) dup2(fileno(e), 2);
        // If the child kept its copy of this write end, its standard input would not end when the
        // parent closes the other copy.
        close(toChild[1]);
        close(fromChild[0]);
        execl(YUGEMI_BINARY, "yugemi", "--headless", "--save", save.c_str(), "--clock", "1700000000", "--script", "-",
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the test program's own exit
        // handlers in the child.
        _exit(127);
    }
    close(toChild[0]);
    // With the parent's copy closed, reading reaches the end of the stream once the child has
    // gone.
    close(fromChild[1]);
    auto send = [&](const std::string& text) {
        // ASSERT_EQ may be used here because the lambda returns void; a failure leaves the lambda,
        // not the test.
        ASSERT_EQ(::write(toChild[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    // The pipe stays open: each answer must come while the runner waits for more input.
    send("tap 11/19\nstore Yugemi_Sound\necho ready\n");
    EXPECT_EQ(readLine(fromChild[0]), "Yugemi_Sound=false\n");
    EXPECT_EQ(readLine(fromChild[0]), "ready\n");
    send("tap 11/19\nexpect-store Yugemi_Sound true\necho again\n");
    EXPECT_EQ(readLine(fromChild[0]), "again\n");
    // Closing the pipe is the end of the script: the runner must then finish without further
    // output and exit with 0.
    close(toChild[1]);
    EXPECT_EQ(readLine(fromChild[0]), "");
    close(fromChild[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(errFile);
}

TEST_F(YugemiBinaryTest, ShotWritesTheFrameAsAPng)
{
    ASSERT_EQ(script("shot " + dir + "/frame.png\n"), 0) << err;
    std::string png = slurp(dir + "/frame.png");
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20, both big-endian.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The step through uint8_t matters where char is signed: 640 is 00 00 02 80, and a signed 0x80
    // would fill the upper bits with ones.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    // The frame is the design size at content scale 2.
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 960u);
    EXPECT_EQ(script("shot /no/such/folder/frame.png\n"), 1);
}

TEST_F(YugemiBinaryTest, AStoreThatIsNotADatabaseStopsTheRunAndIsLeftAlone)
{
    writeFile(dir + "/script", "echo ran\n");
    // One byte too: only an empty file, or none, starts a new game.
    for (const std::string junk : {"this is not a database, it is a shopping list\n", "x", "\n"}) {
        SCOPED_TRACE(junk);
        writeFile(save, junk);
        EXPECT_EQ(yugemi("--headless --save '" + save + "' --script '" + dir + "/script'"), 1);
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(save + ": is not a save file of this game"), std::string::npos) << err;
        // The refused file must keep its bytes, so that a wrong path given to --save destroys
        // nothing.
        EXPECT_EQ(slurp(save), junk);
    }
    writeFile(save, "");
    EXPECT_EQ(yugemi("--headless --save '" + save + "' --script '" + dir + "/script'"), 0) << err;
    EXPECT_EQ(out, "ran\n");
}

// Builds its own command because the variable has to stand before the program's name, where
// `yugemi` leaves no room. The test does not create the data folder, so the program has to make
// the path itself.
TEST_F(YugemiBinaryTest, DefaultSaveFileLivesInTheDataFolder)
{
    writeFile(dir + "/script", "tap 11/19\n");
    std::string env = "XDG_DATA_HOME='" + dir + "/data' ";
    std::string command = env + "'" + YUGEMI_BINARY + "' --headless --script '" + dir + "/script' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir + "/data/yugemi/save.db"));
}

}  // namespace

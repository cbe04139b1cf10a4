// The program as a player starts it: its command-line errors, its path checks, and an
// installed copy that runs from anywhere and is removed again by the uninstall target.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The tests start real programs through the shell and judge them by exit code, output, error
// output and the files they leave behind. Each test works in a scratch folder of its own. Every
// command goes through run, which sends both outputs to files there and loads them into out_ and
// err_; these hold the last command's text only, so a test checks or copies them before it runs
// the next one. The paths of the game, the build folder and CMake are compiled in, while the
// Debian package is named by the environment and its test is skipped without one.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep tests running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("yugemi-program-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // One test takes the write permission from this folder, and it is given back before the
        // removal. In the other tests the folder does not exist, and the error code takes that
        // failure instead of an exception.
        fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(dir_);
    }
    static std::string slurp(const fs::path& path)
    {
        // A file that cannot be opened gives an empty string, so a check for some text in it fails
        // rather than throws.
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Runs a shell command in `cwd`, keeping its output and error output.
    int run(const std::string& command, const fs::path& cwd = {})
    {
        // The output files are given by full path because the command may run in another folder.
        // Paths are put in single quotes, which allows spaces, but they must not contain a single
        // quote themselves. Input comes from /dev/null, so a program that reads it meets the end
        // at once instead of waiting for a terminal.
        std::string line = (cwd.empty() ? "" : "cd '" + cwd.string() + "' && ") + command + " >'" +
                           (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "' </dev/null";
        int status = std::system(line.c_str());
        out_ = slurp(dir_ / "out");
        err_ = slurp(dir_ / "err");
        // A shell that did not exit normally gives -1, which matches none of the codes the tests
        // ask for.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The arguments are pasted into the shell line as they are, so a caller quotes within them:
    // --clock ' 5' reaches the program with its leading space.
    int yugemi(const std::string& arguments) { return run(std::string("'") + YUGEMI_BINARY + "' " + arguments); }

    fs::path dir_;
    std::string out_, err_;
};

TEST_F(ProgramTest, CommandLineErrorsNameTheOptionOnOneLineWithExitCodeTwo)
{
    const std::string save = (dir_ / "save.db").string();
    fs::create_directories(dir_ / "locked");
    // Readable and enterable but not writable: the folder itself is found, and only creating the
    // save in it is impossible.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::string arguments;
        std::string named;
    };
    for (const Case& c : {
             // Each row pairs arguments with a piece of the message they must cause. The save path
             // used here is never created, so adding "x" to it also names nothing. The clock value
             // 9223372036854775807 is the largest signed 64-bit number: it consists of digits
             // alone and still has to be turned down, for its size.
             Case{"--frobnicate", "'--frobnicate'"},
             Case{"-x", "'-x'"},
             Case{"--save", "--save needs a value"},
             Case{"--resources=", "--resources needs a value"},
             Case{"--version=2", "--version takes no value"},
             Case{"--seed twelve", "--seed"},
             Case{"--save '" + (dir_ / "no" / "such" / "save.db").string() + "'", "does not exist"},
             Case{"--save '" + dir_.string() + "'", "is a folder"},
             Case{"--save /dev/null", "not a plain file"},
             Case{"--resources '" + (dir_ / "nowhere").string() + "' --save '" + save + "'", "no such folder"},
             Case{"--resources '" + save + "x' --save '" + save + "'", "no such folder"},
             Case{"--resources '" + dir_.string() + "' --save '" + save + "'", "not the game's resources"},
             Case{"--check-data --resources /dev/null", "not a folder"},
             // Whole seconds written as digits alone, and no clock the game's times cannot follow.
             Case{"--headless --clock 9223372036854775807 --script -", "--clock needs whole seconds"},
             Case{"--headless --clock 1000000000000001 --script -", "--clock needs whole seconds"},
             Case{"--headless --clock ' 5' --script -", "--clock needs whole seconds"},
             Case{"--headless --clock +5 --script -", "--clock needs whole seconds"},
             Case{"--headless --clock -1 --script -", "--clock needs whole seconds"},
             Case{"--headless --clock 5s --script -", "--clock needs whole seconds"},
             Case{"--headless --seed ' 5' --script -", "--seed needs"},
             Case{"--headless --save '" + save + "' --script '" + dir_.string() + "'", "is a folder"},
             Case{"--headless --save '" + save + "' --script '" + (dir_ / "none").string() + "'", "no such file"},
             Case{"--fullscreen=yes", "--fullscreen takes no value"},
             Case{"--lang fr", "--lang needs ja or en, not 'fr'"},
             Case{"--headless --lang --script -", "--lang needs ja or en"},
             Case{"--headless --fullscreen --script -", "--fullscreen opens the window"},
         }) {
        // This call fills err_ and out_ for the checks after it, so it has to come first.
        EXPECT_EQ(yugemi(c.arguments), 2) << c.arguments << "\n" << err_;
        EXPECT_NE(err_.find(c.named), std::string::npos) << c.arguments << " said: " << err_;
        // Exactly one line break means a single finished line, with no usage text behind it.
        EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << c.arguments << " said: " << err_;
        EXPECT_EQ(out_, "");
    }
    if (getuid() != 0) {
        // Root writes anywhere, so only an ordinary user sees this one.
        EXPECT_EQ(yugemi("--save '" + (dir_ / "locked" / "save.db").string() + "'"), 2);
        EXPECT_NE(err_.find("not writable"), std::string::npos) << err_;
    }
    EXPECT_FALSE(fs::exists(save)) << "no check touches the save file";
    // Nor the player's own save: a script that cannot be played stops before the data folder.
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    // An empty XDG_DATA_HOME counts as unset, so the default data folder would lie under this
    // HOME. The home was made empty, and anything found in it afterwards was put there by the
    // program.
    EXPECT_EQ(run("HOME='" + home.string() + "' XDG_DATA_HOME= '" + YUGEMI_BINARY + "' --headless --script '" +
                  dir_.string() + "'"),
              2);
    EXPECT_NE(err_.find("is a folder, not a script"), std::string::npos) << err_;
    EXPECT_TRUE(fs::is_empty(home));
    EXPECT_EQ(yugemi("--help"), 0);
    for (const char* option : {"--save", "--resources", "--headless", "--script", "--version", "--fullscreen", "--seed",
                               "--clock", "--check-data", "--lang", "--help"})
        EXPECT_NE(out_.find(option), std::string::npos) << option;
    // The window's own line names every option it takes.
    std::string first = out_.substr(0, out_.find('\n'));
    // Looks at the first line of the help alone, where an option that is listed further down does
    // not count.
    for (const char* option : {"--save", "--resources", "--seed", "--fullscreen"})
        EXPECT_NE(first.find(option), std::string::npos) << option << " in: " << first;
}

// Plays a share of item 1's card and a reward with the data folder in a home of its own, which
// is what writes every file the game keeps beside its save.
constexpr const char* kShareAndReward =
    "touch 160 240\nframes 200\nset Yugemi_TutorialStage int 0\nset Yugemi_TutorialProgress_1_0 int 2\nrestart\n"
    "touch 160 240\nframes 200\ntap 1/20/11\nframes 24\ntap \"むすび昆布\\n20両\"\nframes 12\n"
    "tap \"title_icon_twitter.png\"\nframes 12\nreward 500\nframes 2\n";

TEST_F(ProgramTest, TheFilesBesideTheSaveAreThePlayersOnly)
{
    std::ofstream(dir_ / "script") << kShareAndReward;
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    // The fixed clock keeps the outcome independent of the day the test runs. No --save is given,
    // so that the program has to create its default data folder itself.
    ASSERT_EQ(run("HOME='" + home.string() + "' XDG_DATA_HOME= '" + YUGEMI_BINARY +
                  "' --headless --clock 1766502300 --script '" + (dir_ / "script").string() + "'"),
              0)
        << err_;
    const fs::path data = home / ".local/share/yugemi";
    // Reads the entry itself and not what a link points to. The mask keeps the nine read, write
    // and execute bits and drops special ones, such as a set-group-ID bit inherited from the
    // parent folder.
    auto mode = [](const fs::path& p) { return fs::symlink_status(p).permissions() & fs::perms::all; };
    // This is mode 0600; the folders below must have 0700.
    const fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* name : {"save.db", "events.log", "leaderboard.txt", "screenshot.png"})
        EXPECT_EQ(mode(data / name), file) << name;
    // The home started empty, so all four folders were made by the program, the outer .local ones
    // included. The home itself was made by the test and is left out.
    for (const fs::path& folder : {home / ".local", home / ".local/share", data, data / "shares"})
        EXPECT_EQ(mode(folder), fs::perms::owner_all) << folder;
    int shares = 0;
    for (const auto& entry : fs::directory_iterator(data / "shares")) {
        EXPECT_EQ(mode(entry.path()), file) << entry.path();
        // Counted because the loop alone would also pass on an empty folder.
        ++shares;
    }
    EXPECT_EQ(shares, 2) << "the text and the picture";
}

TEST_F(ProgramTest, LinksPlantedBesideTheSaveNeverReachTheirTargets)
{
    std::ofstream(dir_ / "script") << kShareAndReward;
    const fs::path data = dir_ / "data", targets = dir_ / "targets";
    fs::create_directories(data);
    fs::create_directories(targets / "folder");
    const char* const files[] = {"leaderboard.txt", "screenshot.png", "events.log"};
    for (const char* name : files) {
        // Each target holds a known text, so that a write through the link shows as a changed
        // file.
        std::ofstream(targets / name) << "the player's own " << name << "\n";
        fs::create_symlink(targets / name, data / name);
    }
    // Here the folder itself is the link, so files created under shares/ would land in the target
    // folder.
    fs::create_symlink(targets / "folder", data / "shares");
    // Exit code 0 is part of the check: a refused file is reported, and the play goes on to its
    // end.
    EXPECT_EQ(yugemi("--headless --save '" + (data / "save.db").string() + "' --clock 1766502300 --script '" +
                     (dir_ / "script").string() + "'"),
              0)
        << err_;
    for (const char* name : files) EXPECT_EQ(slurp(targets / name), std::string("the player's own ") + name + "\n");
    EXPECT_TRUE(fs::is_empty(targets / "folder")) << "nothing is made in a folder linked as shares/";
    // Whole files are written anew in place of the link; the log and the shares are refused.
    EXPECT_FALSE(fs::is_symlink(data / "leaderboard.txt"));
    EXPECT_FALSE(fs::is_symlink(data / "screenshot.png"));
    EXPECT_NE(err_.find("events.log: it is a symbolic link"), std::string::npos) << err_;
    EXPECT_NE(err_.find("shares is a symbolic link"), std::string::npos) << err_;
}

TEST_F(ProgramTest, TheInstalledTreeRunsFromAnotherFolderAndUninstallsCleanly)
{
    // The space tests the quoting along the way, from the install step to the launcher entry.
    const fs::path prefix = dir_ / "prefix with space";
    // Runs the install rules on the tree as it was last built; nothing is compiled here.
    ASSERT_EQ(run("'" CMAKE_COMMAND "' --install '" YUGEMI_BUILD_DIR "' --prefix '" + prefix.string() + "'"), 0)
        << err_;
    const std::string appId = YUGEMI_APP_ID;
    const fs::path program = prefix / "bin" / "yugemi";
    const fs::path desktop = prefix / "share" / "applications" / (appId + ".desktop");
    const fs::path metainfo = prefix / "share" / "metainfo" / (appId + ".metainfo.xml");
    for (const fs::path& p : {program, desktop, metainfo, prefix / "share/yugemi/resources/ONIGIRI.plist",
                              prefix / "share/yugemi/resources/iphonehd/title_gameimage.png",
                              prefix / "share/yugemi/resources/icons/yugemi-128.png"})
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        std::string s = std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / (s + "x" + s) / "apps" / (appId + ".png")))
            << size;
    }
    EXPECT_FALSE(fs::exists(prefix / "share/yugemi/resources/CMakeFiles")) << "the build's bookkeeping stays home";

    // The launcher entry starts the installed program by its full path.
    std::string entry = slurp(desktop);
    // The pattern includes the closing quote and the line break, so nothing may follow the
    // program's path. The quotes are needed because the prefix contains a space.
    EXPECT_NE(entry.find("Exec=\"" + program.string() + "\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=" + appId + "\n"), std::string::npos) << entry;
    // The validators have to be installed on the machine: a missing one makes the shell return a
    // failure code, and the check fails.
    EXPECT_EQ(run("desktop-file-validate '" + desktop.string() + "'"), 0) << out_ << err_;
    EXPECT_EQ(run("appstreamcli validate --pedantic --no-net '" + metainfo.string() + "'"), 0) << out_ << err_;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/man/man6/yugemi.6.gz"));
    // The exit code is 0 only when at least one line matches, which also shows that the compressed
    // page can be unpacked. The -- ends zgrep's own options.
    EXPECT_EQ(run("zgrep -c -- fullscreen '" + (prefix / "share/man/man6/yugemi.6.gz").string() + "'"), 0)
        << "the manual page reads and names the options";
    EXPECT_NE(slurp(metainfo).find("<release version=\"" YUGEMI_VERSION "\""), std::string::npos);

    // Moved away from the build and started from an unrelated folder, it finds its resources.
    const fs::path moved = dir_ / "moved";
    // After the rename nothing is left under the old prefix, so a program that looked for its
    // resources there would find none.
    fs::rename(prefix, moved);
    fs::create_directories(dir_ / "elsewhere");
    // The picture gets a full path because the program runs in another folder. The echo comes
    // last, so its line in the output shows that the script was played to the end.
    std::ofstream(dir_ / "script") << "tap 11/19\nexpect-store Yugemi_Sound false\nshot "
                                   << (dir_ / "title.png").string() << "\necho played\n";
    ASSERT_EQ(run("'" + (moved / "bin/yugemi").string() + "' --headless --save '" + (dir_ / "save.db").string() +
                      "' --script '" + (dir_ / "script").string() + "'",
                  dir_ / "elsewhere"),
              0)
        << err_;
    EXPECT_EQ(out_, "played\n");
    EXPECT_GT(fs::file_size(dir_ / "title.png"), 10000u) << "a real frame, drawn from the installed pictures";
    EXPECT_EQ(run("'" + (moved / "bin/yugemi").string() + "' --check-data", dir_ / "elsewhere"), 0) << err_;
    // Back to the prefix it was installed under, since the uninstall step looks for the files
    // there.
    fs::rename(moved, prefix);

    // Uninstalling removes what was installed and the game's folder, and nothing else.
    std::ofstream(prefix / "share/applications/other.desktop") << "[Desktop Entry]\n";
    // No prefix is passed: the target has to know the place from the install step above, so no
    // other install from this build folder may come between the two.
    ASSERT_EQ(run("'" CMAKE_COMMAND "' --build '" YUGEMI_BUILD_DIR "' --target uninstall"), 0) << err_;
    EXPECT_FALSE(fs::exists(program));
    EXPECT_FALSE(fs::exists(desktop));
    EXPECT_FALSE(fs::exists(prefix / "share/yugemi"));
    EXPECT_FALSE(fs::exists(prefix / "share/icons/hicolor/128x128/apps" / (appId + ".png")));
    // A file put there by someone else in a shared folder must survive.
    EXPECT_TRUE(fs::exists(prefix / "share/applications/other.desktop"));
}

// The Debian package that scripts/package-deb.sh made for this run (scripts/test.sh makes it and
// names it in YUGEMI_TEST_DEB): its fields, its files, and its tree playing where it unpacks.
TEST_F(ProgramTest, TheDebianPackageHoldsTheGameAndPlaysWhereItUnpacks)
{
    const char* deb = std::getenv("YUGEMI_TEST_DEB");
    // An unset variable and a path that leads to no file both skip the test, so a plain run passes
    // without a package.
    if (!deb || !fs::is_regular_file(deb)) GTEST_SKIP() << "no package made for this run (scripts/test.sh makes one)";
    const std::string name = fs::path(deb).filename().string();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check: the name must begin with yugemi_, the version and another underscore.
    EXPECT_EQ(name.rfind("yugemi_" YUGEMI_VERSION "_", 0), 0u) << name;

    ASSERT_EQ(run(std::string("dpkg-deb -f '") + deb + "' Package Version Section Depends Maintainer"), 0) << err_;
    // Kept as a copy because the next run overwrites out_.
    const std::string fields = out_;
    for (const char* field : {"Package: yugemi", "Version: " YUGEMI_VERSION, "Section: games", "fonts-ipafont-gothic",
                              "libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsqlite3-0", "libdbus-1-3", "Maintainer: "})
        EXPECT_NE(fields.find(field), std::string::npos) << field << " in:\n" << fields;

    const fs::path root = dir_ / "unpacked";
    // Only unpacks the files; nothing is installed on the system and no root rights are needed.
    ASSERT_EQ(run(std::string("dpkg-deb -x '") + deb + "' '" + root.string() + "'"), 0) << err_;
    const std::string appId = YUGEMI_APP_ID;
    for (const fs::path& p :
         {root / "usr/games/yugemi", root / "usr/share/man/man6/yugemi.6.gz", root / "usr/share/doc/yugemi/copyright",
          root / "usr/share/doc/yugemi/changelog.gz", root / "usr/share/applications" / (appId + ".desktop"),
          root / "usr/share/metainfo" / (appId + ".metainfo.xml"),
          root / "usr/share/icons/hicolor/128x128/apps" / (appId + ".png"),
          root / "usr/share/yugemi/resources/ONIGIRI.plist"})
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
    // The entry names the place the package installs to, not the scratch folder, so its text is
    // checked and the program is started by its path further down.
    EXPECT_NE(slurp(root / "usr/share/applications" / (appId + ".desktop")).find("Exec=/usr/games/yugemi\n"),
              std::string::npos);
    // Nothing of a build or a developer's machine rides along.
    ASSERT_EQ(run("find '" + root.string() +
                  "' -name CMakeFiles -o -name '*.a' -o -name yugemi-soak -o -name yugemi-autoplay"),
              0);
    // find succeeds whether or not it matches anything, so the proof is the empty output and not
    // the exit code.
    EXPECT_EQ(out_, "");

    // The unpacked tree is the installed game: it finds its resources and plays.
    std::ofstream(dir_ / "script") << "tap 11/19\nexpect-store Yugemi_Sound false\necho played\n";
    ASSERT_EQ(run("'" + (root / "usr/games/yugemi").string() + "' --headless --save '" + (dir_ / "save.db").string() +
                  "' --script '" + (dir_ / "script").string() + "'"),
              0)
        << err_;
    EXPECT_EQ(out_, "played\n");
    // Errors alone fail the check, warnings do not; --allow-root lets it run where the tests run
    // as root.
    EXPECT_EQ(run("lintian --fail-on error --allow-root '" + std::string(deb) + "'"), 0) << out_ << err_;
}

}  // namespace

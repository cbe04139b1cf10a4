// The window's geometry file: written and read back, and ignored whole when damaged or foreign.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/WindowGeometryFile.h"

namespace fs = std::filesystem;
using engine::WindowPlacement;

namespace {

class WindowGeometryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of each other's folder. A
        // killed run may have left one with the same id, so it is removed first. The folder is not
        // made here: a test that needs it before the first write creates it itself.
        dir_ = fs::temp_directory_path() / ("yugemi-geometry-" + std::to_string(getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WindowGeometryFileTest, WhatIsWrittenIsReadBackIntoAFolderMadeForIt)
{
    // Neither the fixture's folder nor data exists yet, so the write below must create both.
    WindowGeometryFile file(dir_ / "data" / WindowGeometryFile::kFileName);
    std::string problem;
    EXPECT_EQ(file.read(problem), std::nullopt);
    EXPECT_EQ(problem, "") << "no file is no problem";
    // The second placement has a negative position, as a window partly off the screen would have,
    // and overwrites the first: a position may be below zero, a size may not.
    for (WindowPlacement p : {WindowPlacement{120, 40, 640, 960, false}, WindowPlacement{-300, -20, 466, 700, true}}) {
        ASSERT_TRUE(file.write(p));
        EXPECT_EQ(file.read(problem), p) << problem;
    }
    EXPECT_FALSE(fs::exists(file.path().string() + ".new")) << "no temporary file is left behind";
}

TEST_F(WindowGeometryFileTest, LinksPlantedAtEitherNameAreReplacedAndTheirTargetsKept)
{
    fs::create_directories(dir_ / "data");
    const fs::path file = dir_ / "data" / WindowGeometryFile::kFileName;
    // The link stands first at the temporary name and then at the file's own name, the two paths a
    // write touches.
    for (const char* planted : {".new", ""}) {
        SCOPED_TRACE(std::string("a link at window.conf") + planted);
        const fs::path target = dir_ / (std::string("target") + planted);
        std::ofstream(target) << "the player's own file\n";
        // The first round leaves a real file here, and create_symlink fails when the name is
        // taken. In the first round there is nothing to remove, which is no error.
        fs::remove(file);
        fs::create_symlink(target, file.string() + planted);
        ASSERT_TRUE(WindowGeometryFile(file).write(WindowPlacement{1, 2, 320, 480, false}));
        std::ifstream in(target);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "the player's own file\n");
        EXPECT_FALSE(fs::is_symlink(file));
        // symlink_status looks at the link itself; a plain exists on the path would follow it and
        // miss one whose target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".new")));
        // The saved file must end up with mode 0600, read and write for its owner and nothing for
        // others.
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(WindowGeometryFileTest, ADamagedOrForeignFileIsIgnoredWhole)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // Complete without a fullscreen key, which then counts as false. Cases built on it by
    // appending a line therefore fail through that line alone.
    const std::string good = "x=1\ny=2\nwidth=640\nheight=960\n";
    for (const Case& c : {
             Case{"cut short", "x=1\ny=2\nwidth=64"},
             Case{"a size of text", "x=1\ny=2\nwidth=wide\nheight=960\n"},
             Case{"a negative size", "x=1\ny=2\nwidth=-640\nheight=960\n"},
             Case{"an absurd number", "x=1\ny=99999999999999999999\nwidth=640\nheight=960\n"},
             Case{"a stranger's key", good + "colour=red\n"},
             Case{"a key twice", good + "x=5\n"},
             Case{"fullscreen of another kind", good + "fullscreen=yes\n"},
             Case{"somebody else's file", "[Desktop Entry]\nName=Other\n"},
             Case{"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0", 12)},
         }) {
        std::string problem = "unset";
        EXPECT_EQ(WindowGeometryFile::parse(c.text, problem), std::nullopt) << c.what;
        EXPECT_NE(problem, "") << c.what;
    }
    std::string problem;
    EXPECT_EQ(WindowGeometryFile::parse("# a comment\r\n" + good, problem), (WindowPlacement{1, 2, 640, 960, false}))
        << "comments and Windows line ends are fine: " << problem;

    // A file far too big to be ours, and a folder in its place, are not read at all.
    fs::create_directories(dir_);
    WindowGeometryFile big(dir_ / "big.conf");
    // The content begins with valid keys and goes on as one long comment, so it is the size that
    // has to get it refused.
    std::ofstream(big.path()) << good << std::string(10000, '#') << "\n";
    EXPECT_EQ(big.read(problem), std::nullopt);
    EXPECT_NE(problem, "");
    fs::create_directories(dir_ / "folder.conf");
    EXPECT_EQ(WindowGeometryFile(dir_ / "folder.conf").read(problem), std::nullopt);
    EXPECT_NE(problem, "");
}

}  // namespace

// A window.conf kept beside the save by an older version moves to the state folder once; one
// already there wins, and a damaged old one stays where it was.
TEST_F(WindowGeometryFileTest, AFileBesideTheSaveMovesToTheStateFolderOnce)
{
    const fs::path older = dir_ / "data" / WindowGeometryFile::kFileName;
    const fs::path newer = dir_ / "state" / "yugemi" / WindowGeometryFile::kFileName;
    fs::create_directories(older.parent_path());
    const engine::WindowPlacement kept{12, 34, 400, 600, false};
    ASSERT_TRUE(WindowGeometryFile(older).write(kept));

    WindowGeometryFile file(newer);
    std::string problem;
    // The state folder does not exist yet, so taking over has to create it as well.
    EXPECT_TRUE(file.takeOver(older, problem)) << problem;
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(file.read(problem), kept);

    // Once moved, a file that turns up beside the save again is left alone.
    ASSERT_TRUE(WindowGeometryFile(older).write({1, 2, 300, 450, true}));
    EXPECT_FALSE(file.takeOver(older, problem));
    EXPECT_TRUE(fs::exists(older));
    EXPECT_EQ(file.read(problem), kept);

    // With the newer file gone, damage is the one reason left to refuse the old one.
    fs::remove(newer);
    std::ofstream(older, std::ios::trunc) << "x=nonsense\n";
    EXPECT_FALSE(file.takeOver(older, problem));
    EXPECT_NE(problem, "");
    EXPECT_TRUE(fs::exists(older)) << "a damaged file is not taken";
    EXPECT_FALSE(fs::exists(newer));
}

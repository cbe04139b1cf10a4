#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"
#include "tests/engine/store/FaultingDisk.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fixed start lets the tests compare the clock to the exact second.
constexpr int64_t kStart = 1700000000;
constexpr uint32_t kSeed = 7;

// A node that shows a name, as a picture or a label would.
class Marker : public Node {
public:
    static Ptr<Marker> create(const std::string& name, Size size, Point position)
    {
        Ptr<Marker> m = makeObject<Marker>();
        m->name = name;
        m->setContentSize(size);
        m->setPosition(position);
        return m;
    }
    std::string kind() const override { return "Marker"; }
    // Scripts see this name in three ways: a quoted path matches it, expect-text compares it and
    // tree prints it. Changing `name` is therefore all it takes to change the text shown.
    std::string describe() const override { return name; }
    std::string name;
};

// Everything the test screen saw, shared with the test body.
struct Seen {
    std::vector<std::string> touches;
    int moves = 0;
    int launches = 0;
    int restartHooks = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    int backKeys = 0;
};
// The application and the layer are created without arguments, so they reach the record through
// this pointer. It must be set before a driver boots, as launching already counts.
Seen* seen = nullptr;

// The test screen. Tags: 1 the button (counts taps into Test_Taps and the count text),
// 2 the count text, 5 twice, 6 hidden, 7 a nest of pictures named alike.
class TestLayer : public Layer {
public:
    static Ptr<TestLayer> create() { return makeObject<TestLayer>(); }
    std::string kind() const override { return "TestLayer"; }
    bool init()
    {
        if (!Layer::init()) return false;
        // The position is the lower left corner, so this box spans x 110 to 210 and y 200 to 240.
        // The touch tests depend on these edges.
        button_ = Marker::create("button.png", {100, 40}, {110, 200});
        addChild(button_, 1, 1);
        count_ = Marker::create("taps 0", {80, 20}, {120, 300});
        addChild(count_, 2, 2);
        // Two children with one tag, for the 5#1 and 5#2 paths.
        addChild(Marker::create("first", {10, 10}, {0, 0}), 5, 5);
        addChild(Marker::create("second", {10, 10}, {20, 0}), 5, 5);
        Ptr<Marker> hidden = Marker::create("hidden.png", {50, 50}, {200, 400});
        hidden->setVisible(false);
        addChild(hidden, 6, 6);

        Ptr<Node> nest = Node::create();
        nest->setPosition(10, 20);
        // The hidden picture comes before the visible one of the same name, so a lookup by name
        // has to pass over it to succeed.
        Ptr<Marker> hiddenPic = Marker::create("pic.png", {20, 10}, {0, 0});
        hiddenPic->setVisible(false);
        nest->addChild(hiddenPic);
        Ptr<Node> scaled = Node::create();
        // Everything inside is doubled: the 10 by 5 picture becomes 20 by 10, with its corner at
        // (10 + 50, 20) and its centre at (70, 25).
        scaled->setPosition(50, 0);
        scaled->setScale(2);
        scaled->addChild(Marker::create("pic.png", {10, 5}, {0, 0}));
        // The quotes and the line break in the name exercise the escaping in tree and in quoted
        // paths.
        scaled->addChild(Marker::create("say \"hi\"\nok", {5, 2.5f}, {0, 10}));
        nest->addChild(scaled, 8, 8);
        addChild(nest, 7, 7);

        setTouchEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }
    // Returning true claims the touch, which is what lets its moves and its end reach this layer.
    // Only the starting point is recorded, cut to whole numbers.
    bool onTouchBegan(const Touch& t) override
    {
        seen->touches.push_back(std::to_string(int(t.location.x)) + "," + std::to_string(int(t.location.y)));
        return true;
    }
    void onTouchMoved(const Touch&) override { ++seen->moves; }
    void onTouchEnded(const Touch& t) override
    {
        // What counts is where the touch ends, not where it began.
        if (!button_->worldBoundingBox().contains(t.location)) return;
        KeyValueStore* store = KeyValueStore::shared();
        int taps = store->getInt("Test_Taps", 0) + 1;
        store->setInt("Test_Taps", taps);
        // The text is set only here and is not read back from the store when the layer is built.
        // After a restart it says "taps 0" again while the store keeps its count, which is how the
        // restart test tells a fresh layer from the old one.
        count_->name = "taps " + std::to_string(taps);
        AudioEngine::shared().playEffect("SE_Button_1.mp3");
    }
    void onBackKey() override { ++seen->backKeys; }

private:
    Ptr<Marker> button_, count_;
};

class TestApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        ++seen->launches;
        Director::instance().setDesignResolution(320, 480);
        Ptr<Scene> scene = Scene::create();
        scene->addChild(TestLayer::create());
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override
    {
        ++seen->backgrounds;
        // Stopped here and started again on the way back; the background test counts the frames on
        // both sides of this pair.
        Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override
    {
        ++seen->foregrounds;
        Director::instance().startAnimation();
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before startDriver, because booting launches the application, which writes through
        // the pointer.
        seen = &seenHere;
        // mkdtemp writes the final name into this buffer, so it has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/yugemi-runner-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // The audio engine is shared by the whole process, so calls recorded by an earlier test
        // could otherwise show up in this one's `sounds` output.
        AudioEngine::shared().clearCalls();
        startDriver(kSeed);
    }
    void TearDown() override
    {
        // The driver goes before the pointer is cleared and the folder removed, since its game
        // writes through `seen` and its save file lies in that folder.
        driver.reset();
        seen = nullptr;
        fs::remove_all(dir);
    }
    void startDriver(uint32_t seed)
    {
        // Without this reset the assignment below would build the new driver while the old one
        // still existed. The save file stays, so a second driver in one test starts with the keys
        // of the first.
        driver.reset();
        DriverOptions options;
        options.savePath = dir + "/save.db";
        options.clockStart = kStart;
        options.seed = seed;
        driver = std::make_unique<HeadlessDriver>([] { return std::make_unique<TestApplication>(); }, options);
        driver->setRestartHook([] { ++seen->restartHooks; });
        std::string error;
        // A failed ASSERT leaves only this function. When that happens under SetUp, gtest skips
        // the test body, so no script runs without a runner.
        ASSERT_TRUE(driver->boot(error)) << error;
        // A runner is bound to the driver it was built on, so a new driver needs a new runner;
        // commands added to the old one are gone.
        runner = std::make_unique<ScriptRunner>(*driver);
    }
    // Runs a script; returns the exit code and keeps what it printed.
    int run(const std::string& script)
    {
        // Fresh streams for every call: `out` and `err` hold only the last script's output, and
        // the line numbers in messages begin again at 1.
        std::istringstream in(script);
        std::ostringstream o, e;
        int code = runner->run(in, o, e);
        out = o.str();
        err = e.str();
        return code;
    }

    Seen seenHere;
    std::string dir;
    std::unique_ptr<HeadlessDriver> driver;
    std::unique_ptr<ScriptRunner> runner;
    std::string out, err;
};

// Presses the same button by tag and by name, then reads the result back through each kind of
// expectation. Asking about the missing tag 9 with expect-exists is a normal question with the
// answer 0, not a failure.
TEST_F(ScriptRunnerTest, TapChangesScreenAndStoreAndExpectationsHold)
{
    EXPECT_EQ(run("# a comment\n"
                  "\n"
                  "expect-store Test_Taps <absent>\n"
                  "tap 1\n"
                  "frames 2\n"
                  "tap \"button.png\"\n"
                  "expect-store Test_Taps 2\n"
                  "expect-text 2 taps 2\n"
                  "expect-text 2 \"taps 2\"\n"
                  "expect-visible 1 1\n"
                  "expect-visible 6 0\n"
                  "expect-visible \"hidden.png\" 0\n"
                  "expect-exists 6 1\n"
                  "expect-exists 9 0\n"
                  "sounds\n"
                  "sounds\n"
                  "echo done\n"),
              0)
        << err;
    // One line for each tap, although `sounds` runs twice: what one call has printed is not
    // printed again by the next.
    EXPECT_EQ(out, "effect SE_Button_1.mp3\neffect SE_Button_1.mp3\ndone\n");
    // The button's centre: (110 + 50, 200 + 20).
    EXPECT_EQ(seenHere.touches, (std::vector<std::string>{"160,220", "160,220"}));
}

TEST_F(ScriptRunnerTest, ExitCodesStopAtTheFirstBadOrFailingLine)
{
    struct Case {
        const char* line;
        int code;
        const char* message;  // part of what goes to standard error
    };
    // Code 1 is for a well-formed line whose demand is not met, code 2 for a line that cannot be
    // understood. So `tap 9` gives 1, as the path is valid but leads nowhere, while `tap 1#0`
    // gives 2, as the number after # counts from 1. A century is about 3.16 thousand million
    // seconds, so a sleep of 4000000000 is over the limit.
    const Case cases[] = {
        {"expect-store Test_Taps 3", 1, "saw <absent>"},
        {"expect-text 2 taps 9", 1, "saw \"taps 0\""},
        {"expect-visible 1 0", 1, "saw visible=1"},
        {"expect-visible 6 1", 1, "saw visible=0"},
        {"expect-exists 1 0", 1, "the node exists"},
        {"expect-exists 1/4 1", 1, "no child 4 under 1"},
        {"tap 9", 1, "no child 9"},
        {"tap 6", 1, "not visible"},
        {"tap \"nowhere.png\"", 1, "no visible node"},
        {"shot /tmp/x.png", 1, "no renderer"},
        {"fly away", 2, "unknown command 'fly'"},
        {"frames", 2, "usage: frames N"},
        {"frames -1", 2, "usage"},
        {"frames ten", 2, "usage"},
        {"sleep -5", 2, "usage"},
        // Found by the fuzzer: a jump too far for the clock's seconds.
        {"sleep 1777777777777777777777777777777777777777777777777785", 2, "usage"},
        {"sleep 4000000000", 2, "from 0 to a century"},
        {"touch 1", 2, "usage"},
        {"drag 0 0 10 10 0", 2, "usage"},
        {"key home", 2, "usage: key back"},
        {"wheel 160 240", 2, "usage: wheel X Y NOTCHES"},
        {"wheel 160 240 down", 2, "usage: wheel"},
        {"wheel 160 240 1e9", 2, "usage: wheel"},
        {"wheel 160 240 nan", 2, "usage: wheel"},
        {"wheel 160 240 1 2 3", 2, "usage: wheel"},
        {"set K int 1.5", 2, "not a 64-bit integer"},
        {"set K int 99999999999999999999", 2, "not a 64-bit integer"},
        {"set K bool maybe", 2, "true or false"},
        {"kill-at write 0", 2, "usage: kill-at write|sync N"},
        {"kill-at flush 3", 2, "usage: kill-at write|sync N"},
        {"kill-at sync", 2, "usage: kill-at write|sync N"},
        {"disk-count now", 2, "usage: disk-count"},
        {"set K float 1", 2, "usage"},
        {"tap 1//2", 2, "bad path"},
        {"tap 1#0", 2, "bad path step"},
        {"tap \"open", 2, "unterminated quote"},
        {"expect-visible 1 yes", 2, "usage"},
        {"restart now", 2, "usage: restart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int code = run(std::string("echo before\n\n") + c.line + "\nset Test_After int 1\n");
        EXPECT_EQ(code, c.code);
        EXPECT_NE(err.find(std::string("line 3: ") + c.line), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "before\n");
        EXPECT_FALSE(driver->store().has("Test_After")) << "a line after the stop ran";
    }
}

TEST_F(ScriptRunnerTest, TreePrintsOneNodeALineWithBoxesAndQuotedTexts)
{
    ASSERT_EQ(run("tree 7\n"), 0) << err;
    // x and y are the centre of the box on the screen, not the node's position. The last line has
    // its corner at (60, 20 + 2 * 10) and a doubled size of 10 by 5, which puts its centre at (65,
    // 42.5). A node without a tag is shown as "-", and each level is indented by two spaces.
    EXPECT_EQ(out,
              "7 Node visible=1 x=10 y=20 w=0 h=0 \"\"\n"
              "  - Marker visible=0 x=20 y=25 w=20 h=10 \"pic.png\"\n"
              "  8 Node visible=1 x=60 y=20 w=0 h=0 \"\"\n"
              "    - Marker visible=1 x=70 y=25 w=20 h=10 \"pic.png\"\n"
              "    - Marker visible=1 x=65 y=42.5 w=10 h=5 \"say \\\"hi\\\"\\nok\"\n");

    ASSERT_EQ(run("tree\n"), 0) << err;
    // The whole tree starts at the layer, not at the scene that holds it, so paths count from the
    // layer too.
    EXPECT_EQ(out.substr(0, out.find('\n')), "- TestLayer visible=1 x=160 y=240 w=320 h=480 \"\"");
    EXPECT_NE(out.find("\n  1 Marker visible=1 x=160 y=220 w=100 h=40 \"button.png\"\n"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, PathsPickTheKthTagAndTheFirstVisibleNamedDescendant)
{
    // A tag without # means the first match. Once C++ has read the literal, the quoted step holds
    // \" and \n as escapes, while the unquoted text at the end of the line keeps its bare quotes
    // and still reads \n as a line break.
    EXPECT_EQ(run("expect-text 5 first\n"
                  "expect-text 5#1 first\n"
                  "expect-text 5#2 second\n"
                  "expect-exists 5#3 0\n"
                  "expect-text 7/8/\"say \\\"hi\\\"\\nok\" say \"hi\"\\nok\n"
                  "expect-exists 7/\"pic.png\" 1\n"),
              0)
        << err;
    // The first "pic.png" under 7 is hidden: the name finds the visible one inside 8.
    std::string error;
    Node* pic = driver->find("7/\"pic.png\"", error);
    ASSERT_NE(pic, nullptr) << error;
    EXPECT_EQ(pic->parent(), driver->find("7/8", error));
    ASSERT_EQ(run("tap \"pic.png\"\n"), 0) << err;
    EXPECT_EQ(seenHere.touches.back(), "70,25");
}

TEST_F(ScriptRunnerTest, StoreListsSortedTypedValuesWithLineBreaksEscaped)
{
    // The quotes around "  padded " keep its outer spaces. `store Test_` lists only keys with that
    // prefix, so Other is left out.
    ASSERT_EQ(run("set Test_b bool true\n"
                  "set Test_a int -42\n"
                  "set Test_c string two\\nlines\n"
                  "set Test_d bool 0\n"
                  "set Test_e string \"  padded \"\n"
                  "set Other int 1\n"
                  "store Test_\n"
                  "expect-store Test_c two\\nlines\n"
                  "expect-store Test_d false\n"),
              0)
        << err;
    EXPECT_EQ(out, "Test_a=-42\nTest_b=true\nTest_c=two\\nlines\nTest_d=false\nTest_e=  padded \n");
    // The two characters \n in the script became a real line break in the store, and are written
    // as two characters again only for printing.
    EXPECT_EQ(driver->store().getString("Test_c", ""), "two\nlines");
    EXPECT_EQ(driver->store().getString("Test_e", ""), "  padded ");
    ASSERT_EQ(run("store\n"), 0);
    // Without a prefix all keys are listed, and O sorts before T.
    EXPECT_EQ(out.substr(0, out.find('\n')), "Other=1");
}

TEST_F(ScriptRunnerTest, SleepMovesTheWallClockWithoutFramesAndFramesMoveItInStep)
{
    uint64_t frames = Director::instance().frameCount();
    ASSERT_EQ(run("sleep 3600\n"), 0) << err;
    EXPECT_EQ(driver->now(), kStart + 3600);
    EXPECT_EQ(Director::instance().frameCount(), frames);

    // 24 frames are exactly one second, however large the epoch.
    ASSERT_EQ(run("frames 23\n"), 0);
    // 23 frames are 23/24 of a second, and now() gives whole seconds, so nothing shows until the
    // 24th.
    EXPECT_EQ(driver->now(), kStart + 3600);
    ASSERT_EQ(run("frames 1\n"), 0);
    EXPECT_EQ(driver->now(), kStart + 3601);
    ASSERT_EQ(run("frames 240\nsleep 0.5\nframes 12\n"), 0);
    // From 3601: 240 frames add 10 seconds, the sleep 0.5 and 12 frames the other 0.5, which makes
    // 3612. Halves from sleeps and from frames add up in one clock.
    EXPECT_EQ(driver->now(), kStart + 3612);
    EXPECT_EQ(Director::instance().frameCount(), frames + 24 + 240 + 12);
    EXPECT_EQ(Director::instance().wallClock().now(), driver->now());
}

TEST_F(ScriptRunnerTest, BackgroundStopsFramesButNotTheClock)
{
    ASSERT_EQ(run("background\nframes 48\nkey back\nforeground\nframes 24\n"), 0) << err;
    EXPECT_EQ(seenHere.backgrounds, 1);
    EXPECT_EQ(seenHere.foregrounds, 1);
    EXPECT_EQ(seenHere.backKeys, 1);
    // 48 frames in the background are 2 seconds and 24 after it are 1, so the clock moves by 3
    // while only the last 24 are counted as frames. The back key reaches the layer even in the
    // background.
    EXPECT_EQ(driver->now(), kStart + 3);
    EXPECT_EQ(Director::instance().frameCount(), 24u);
}

TEST_F(ScriptRunnerTest, RestartLaunchesAFreshGameOnTheSameStore)
{
    ASSERT_EQ(run("tap 1\nsleep 10\nset Test_Kept string yes\nrestart\n"
                  "expect-store Test_Taps 1\nexpect-store Test_Kept yes\nexpect-text 2 taps 0\n"
                  "tap 1\nexpect-store Test_Taps 2\n"),
              0)
        << err;
    // One launch from the boot in SetUp and one from the restart. The same runner carries on with
    // the rest of the script afterwards.
    EXPECT_EQ(seenHere.launches, 2);
    EXPECT_EQ(seenHere.restartHooks, 1);
    EXPECT_EQ(driver->now(), kStart + 10) << "the clock goes on across a restart";
    // The store file itself holds the values: a fresh open sees them.
    std::string error;
    auto reopened = KeyValueStore::open(dir + "/save.db", error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->getInt("Test_Taps", 0), 2);
}

TEST_F(ScriptRunnerTest, TouchAndDragReachTheHandlersAtDesignPoints)
{
    ASSERT_EQ(run("touch 160 220\ndrag 0 0 100 50\ndrag 0 0 10 0 3\n"), 0) << err;
    // Only the first touch ends on the button. The drags end at (100, 50) and (10, 0), outside its
    // box, so the tap count below stays at 1.
    EXPECT_EQ(seenHere.touches, (std::vector<std::string>{"160,220", "0,0", "0,0"}));
    // A drag makes 10 moves unless its last word gives another number.
    EXPECT_EQ(seenHere.moves, 10 + 3);
    EXPECT_EQ(driver->store().getInt("Test_Taps", 0), 1);
}

TEST_F(ScriptRunnerTest, MonkeyRepeatsForTheSameSeedAndNotForAnother)
{
    ASSERT_EQ(run("monkey 25\n"), 0) << err;
    std::vector<std::string> first = seenHere.touches;
    ASSERT_EQ(first.size(), 25u);
    // Each monkey step is one touch followed by three frames.
    EXPECT_EQ(Director::instance().frameCount(), 25u * 3);

    // The record belongs to the fixture and survives a new driver, so it is emptied before each
    // comparison.
    seenHere.touches.clear();
    startDriver(kSeed);
    ASSERT_EQ(run("monkey 25\n"), 0);
    EXPECT_EQ(seenHere.touches, first);

    seenHere.touches.clear();
    startDriver(kSeed + 1);
    ASSERT_EQ(run("monkey 25\n"), 0);
    EXPECT_NE(seenHere.touches, first);
}

TEST_F(ScriptRunnerTest, AddedCommandsTakeWordsAndCanFail)
{
    std::vector<std::string> got;
    // The words a command receives leave out its own name: for `reward 50` the size is 1 and word
    // 0 is "50". BadLine becomes exit code 2 and Failed becomes 1, with the message printed after
    // the line it belongs to.
    runner->addCommand("reward", [&](ScriptRunner::Call& c) {
        if (c.size() != 1) {
            c.message = "usage: reward N";
            return ScriptRunner::Status::BadLine;
        }
        got.push_back(c.word(0));
        if (c.word(0) == "0") {
            c.message = "nothing to give";
            return ScriptRunner::Status::Failed;
        }
        c.out << "given " << c.restAfter(0) << '\n';
        return ScriptRunner::Status::Ok;
    });
    EXPECT_EQ(run("reward 50\nreward 0\n"), 1);
    EXPECT_EQ(out, "given 50\n");
    EXPECT_NE(err.find("line 2: reward 0: nothing to give"), std::string::npos) << err;
    EXPECT_EQ(run("reward\n"), 2);
    // The line without a number is turned down before anything is stored, whereas "0" is stored
    // first and fails afterwards.
    EXPECT_EQ(got, (std::vector<std::string>{"50", "0"}));
}

TEST_F(ScriptRunnerTest, ShotGoesThroughTheCaptureHook)
{
    std::vector<std::string> files;
    // The hook's result decides the outcome: false makes the shot a failed line. The file name is
    // the rest of the line, so a space in it needs no quotes.
    driver->setCaptureHook([&](const std::string& f) {
        files.push_back(f);
        return f != "/nowhere/x.png";
    });
    EXPECT_EQ(run("shot " + dir + "/a b.png\n"), 0) << err;
    EXPECT_EQ(run("shot /nowhere/x.png\n"), 1);
    EXPECT_NE(err.find("could not write"), std::string::npos);
    EXPECT_EQ(files, (std::vector<std::string>{dir + "/a b.png", "/nowhere/x.png"}));
}

TEST_F(ScriptRunnerTest, CheckedShotsSayEachMisplacedLabelAndTheRunGoesOnButFails)
{
    driver->setCaptureHook([](const std::string&) { return true; });
    Node* screen = Director::instance().runningScene()->children().front().get();
    Ptr<Label> first = Label::create("Collect", "font.ttf", 10);
    first->setPosition(100, 100);
    Ptr<Label> second = Label::create("Sell now", "font.ttf", 10);
    // Only 2 points above the first label, so the two lines of 10-point text run into each other.
    second->setPosition(104, 102);
    screen->addChild(first);
    screen->addChild(second);

    EXPECT_EQ(run("check-labels\n"), 1);
    EXPECT_NE(err.find("\"Collect\" and \"Sell now\" overlap"), std::string::npos) << err;
    EXPECT_EQ(run("shot " + dir + "/a.png\n"), 0) << "a shot checks nothing unless asked";

    runner->checkLabelsAtEveryShot(true);
    // Unlike a failed expectation, a label fault does not stop the script: the next line still
    // runs, and the fault shows only in the final exit code.
    EXPECT_EQ(run("shot " + dir + "/a.png\necho on\n"), 1);
    EXPECT_NE(err.find("line 1: shot " + dir + "/a.png: \"Collect\" and \"Sell now\" overlap"), std::string::npos)
        << err;
    EXPECT_EQ(out, "on\n") << "the run goes on after the shot";
    second->setPosition(100, 140);
    // With the labels 40 apart the same shot passes, so the earlier failure is not carried into a
    // new script.
    EXPECT_EQ(run("shot " + dir + "/a.png\n"), 0) << err;
}

TEST_F(ScriptRunnerTest, TextSizeCheckNamesTextsDrawnSmallerOnTheScreen)
{
    Node* screen = Director::instance().runningScene()->children().front().get();
    Ptr<Label> plain = Label::create("Price", "font.ttf", 15);
    plain->setPosition(40, 40);
    // A 20-point text in a node scaled to 0.6 lands at 12 points.
    Ptr<Node> shrunk = Node::create();
    shrunk->setScale(0.6f);
    shrunk->setPosition(40, 200);
    Ptr<Label> small = Label::create("001", "font.ttf", 20);
    shrunk->addChild(small);
    screen->addChild(plain);
    screen->addChild(shrunk);

    // The limit itself is allowed: the plain text at exactly 15 is not named here, and the
    // 12-point one passes a limit of 12 below.
    EXPECT_EQ(run("check-text-size 15\n"), 1);
    EXPECT_NE(err.find("\"001\" is drawn at 12 points, under 15"), std::string::npos) << err;
    EXPECT_EQ(err.find("Price"), std::string::npos) << err;
    EXPECT_EQ(run("check-text-size 12\n"), 0) << err;
    small->setVisible(false);
    EXPECT_EQ(run("check-text-size 15\n"), 0) << "a hidden text is not looked at: " << err;
    // A missing, zero or non-numeric size makes the line malformed, hence 2 rather than 1.
    for (const char* line : {"check-text-size\n", "check-text-size 0\n", "check-text-size big\n"})
        EXPECT_EQ(run(line), 2) << line;
}

TEST_F(ScriptRunnerTest, EachFrameAndEachDeliveredInputIsOneDurableCommit)
{
    // Made after the boot, so creating the save file is not in the count.
    FaultingDisk disk;
    int perFrame = 0, frame = 0;
    Node* root = driver->root();
    // An update that writes twenty keys, as a sale start does.
    Director::instance().scheduler().schedule(
        root, "writer",
        [&](float) {
            ++frame;
            // The value changes with every frame, key 0 taking 1, 2 and 3. Writing the same value
            // again would cost no commit and the count of syncs would prove nothing.
            for (int i = 0; i < perFrame; ++i) driver->store().setInt("Test_Key_" + std::to_string(i), frame + i);
        },
        0, -1, 0, false);
    perFrame = 20;
    ASSERT_EQ(run("frames 3\n"), 0) << err;
    // Sixty writes in three frames make three syncs: the twenty keys of a frame share one commit.
    EXPECT_EQ(disk.syncs, 3);
    perFrame = 0;
    ASSERT_EQ(run("frames 5\n"), 0) << err;
    EXPECT_EQ(disk.syncs, 3) << "frames that write nothing commit nothing";
    // The tap lands on the button and stores Test_Taps, while (1, 1) is outside the button and
    // stores nothing.
    ASSERT_EQ(run("tap 1\ntouch 1 1\n"), 0) << err;
    EXPECT_EQ(disk.syncs, 4) << "a tap that writes is one commit, a touch that writes nothing none";
    ASSERT_EQ(run("set Test_Set int 3\n"), 0) << err;
    EXPECT_EQ(disk.syncs, 5);
}

TEST_F(ScriptRunnerTest, RestartLosesWhatNoCommitHasTaken)
{
    ASSERT_EQ(run("set Test_Kept int 1\n"), 0) << err;
    // This transaction is left open on purpose. Only the outermost one commits, so nothing the
    // script does before the restart can put the two writes into the file; the restart then drops
    // them and reads the file again.
    driver->store().beginTransaction();
    driver->store().setInt("Test_Kept", 2);
    driver->store().setInt("Test_Lost", 3);
    ASSERT_EQ(run("restart\nexpect-store Test_Kept 1\nexpect-store Test_Lost <absent>\n"), 0) << err;
}

TEST_F(ScriptRunnerTest, AScriptEndsWhenTheGameQuits)
{
    runner->addCommand("quit", [](ScriptRunner::Call&) {
        Director::instance().end();
        return ScriptRunner::Status::Ok;
    });
    // Quitting is not a failure, so the code is 0, but the remaining lines are skipped and a note
    // on standard error says where the script ended.
    EXPECT_EQ(run("echo before\nquit\necho after\n"), 0) << err;
    EXPECT_EQ(out, "before\n");
    EXPECT_NE(err.find("line 2: the game quit"), std::string::npos) << err;
}

}  // namespace

// The real window on a virtual X display that the test starts itself, played with real mouse
// events (xdotool): from the title through the loading to the shop floor and the set builder,
// each step's window picture compared with the headless frame of the same step; a close right
// after a write; and the desktop notifications of a sale ending while the player looks away or
// has minimised the window, through a stand-in notification service on a private bus. Where
// time matters the game's clock stands still and the test moves it (--clock with lines on the
// game's standard input), so nothing waits for the real time to pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/store/PropertyList.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/XWindow.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Share of differing pixels the title may show: its logo pulses, its "tap to start" blinks and
// its steam is random, so the window's picture is never caught at the headless frame's instant;
// every other screen stands still. A missed click or a wrongly placed picture changes far more.
constexpr double kTitleShare = 0.10;
// Through SDL's accelerated renderer the window rounds and filters a little differently from our
// own blitter: a pixel counts as different when a channel is off by more than this, and a still
// screen may show this share of them.
constexpr int kAcceleratedThreshold = 48;
constexpr double kAcceleratedShare = 0.01;
// Frames (answers of the steered clock, one a frame) a click on a still screen may take to be
// drawn: the one that handles it, or the next when the click reached the game after its events.
constexpr int kFramesForAClick = 4;

struct Likeness;

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("yugemi-window-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(display_.start(800, 1000)) << "Xvfb did not start";
        x_ = std::make_unique<XDisplayConnection>(display_.name());
        ASSERT_TRUE(x_->ok());
    }
    void TearDown() override
    {
        game_.stop();
        x_.reset();
        fs::remove_all(dir_);
    }

    std::string save() const { return (dir_ / "save.db").string(); }

    // Runs the program headless on `savePath` with `script`; its output.
    std::string headless(const std::string& savePath, const std::string& script)
    {
        std::ofstream(dir_ / "script") << script;
        ChildProcess run;
        EXPECT_TRUE(run.start(
            {YUGEMI_BINARY, "--headless", "--seed", "3", "--save", savePath, "--script", (dir_ / "script").string()},
            {}, (dir_ / "headless.err").string()));
        std::string out;
        for (std::string line; !(line = run.readLine(120s)).empty();) out += line + "\n";
        int code = -1;
        EXPECT_TRUE(run.wait(30s, code));
        EXPECT_EQ(code, 0) << script;
        return out;
    }

    // Starts the game in the window. With `clock` its wall clock stands there and moves only by
    // steer(); it answers once the first frame has run, so the title is up and takes clicks.
    void startWindow(const std::map<std::string, std::string>& extraEnv = {}, std::optional<int64_t> clock = {})
    {
        std::map<std::string, std::string> env{
            {"DISPLAY", display_.name()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
        for (const auto& [k, v] : extraEnv) env[k] = v;
        if (!env.count("DBUS_SESSION_BUS_ADDRESS")) env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent";
        std::vector<std::string> argv{YUGEMI_BINARY, "--save", save(), "--seed", "3"};
        if (clock) argv.insert(argv.end(), {"--clock", std::to_string(*clock)});
        ASSERT_TRUE(game_.start(argv, env, (dir_ / "game.err").string(), clock.has_value()));
        for (int i = 0; i < 300 && !(window_ = x_->windowOf(game_.pid())); ++i) std::this_thread::sleep_for(100ms);
        ASSERT_NE(window_, 0u) << "no window appeared\n" << log();
        if (clock) {
            ASSERT_NE(steer(0), "") << "the game did not answer\n" << log();
        }
    }
    // Moves the game's clock `seconds` on; its answer once a frame has run at the new time
    // ("now=T looking=0/1 watching=0/1 background=0/1"), empty when none came.
    std::string steer(int64_t seconds)
    {
        if (!game_.writeLine("advance " + std::to_string(seconds))) return "";
        return game_.readLine(120s);
    }
    // The frames the window has presented so far, from the game's answer; -1 without one.
    long long presented()
    {
        std::string answer = steer(0);
        size_t at = answer.find("presented=");
        return at == std::string::npos ? -1 : std::atoll(answer.c_str() + at + 10);
    }
    // Asks the game until its answer holds `state` (e.g. "looking=0"); false when it never does.
    bool awaitState(const std::string& state)
    {
        for (int i = 0; i < 600; ++i) {
            std::string answer = steer(0);
            if (answer.empty()) return false;
            if (answer.find(state) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    std::string log() const
    {
        std::ifstream in(dir_ / "game.err");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Clicks at a design point (the window is 640 x 960, two pixels a point, y from the bottom).
    void click(float x, float y)
    {
        std::string command = "DISPLAY=" + display_.name() + " xdotool mousemove --window " + std::to_string(window_) +
                              " " + std::to_string(static_cast<int>(x * 2)) + " " +
                              std::to_string(static_cast<int>(960 - y * 2)) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void xdotool(const std::string& arguments)
    {
        std::string command = "DISPLAY=" + display_.name() + " xdotool " + arguments + " " + std::to_string(window_);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // Grabs the window until it shows `expected` within `share`, or the time is up; the last
    // difference seen.
    ImageDifference awaitPicture(const RgbImage& expected, int threshold, double share, std::chrono::seconds patience)
    {
        ImageDifference d;
        auto deadline = std::chrono::steady_clock::now() + patience;
        do {
            RgbImage shown = x_->grab(window_);
            d = compareImages(shown, expected, threshold);
            if (d.differingShare <= share) return d;
            last_ = std::move(shown);
            std::this_thread::sleep_for(250ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return d;
    }
    // Plays from the title to the set builder in the window, each step's picture against the
    // headless frame of the same step.
    void playToTheSetBuilder(const Likeness& likeness);
    int closeWindow()
    {
        x_->requestClose(window_);
        int code = -2;
        if (!game_.wait(30s, code)) return -3;
        return code;
    }

    fs::path dir_;
    VirtualDisplay display_;
    std::unique_ptr<XDisplayConnection> x_;
    ChildProcess game_;
    unsigned long window_ = 0;
    RgbImage last_;
};

// How closely the window's pictures follow the headless frames.
struct Likeness {
    std::map<std::string, std::string> env;
    int channelThreshold;
    double stillShare;
};

void RealWindowTest::playToTheSetBuilder(const Likeness& likeness)
{
    const std::string title = (dir_ / "title.png").string(), shop = (dir_ / "shop.png").string(),
                      builder = (dir_ / "builder.png").string();
    // Both games start past the tutorial's opening, whose balloons would answer the clicks.
    const std::string pastTheOpening =
        "touch 160 240\nframes 200\nset Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\nframes 2\n";
    headless(save(), pastTheOpening);
    headless((dir_ / "reference.db").string(), pastTheOpening + "restart\nframes 1\nshot " + title +
                                                   "\ntouch 160 240\nframes 200\nshot " + shop +
                                                   "\ntap \"shop_btn_make_1.png\"\nframes 24\nshot " + builder + "\n");
    RgbImage titleFrame = RgbImage::load(title), shopFrame = RgbImage::load(shop),
             builderFrame = RgbImage::load(builder);
    ASSERT_FALSE(titleFrame.empty() || shopFrame.empty() || builderFrame.empty()) << "no headless frames";

    startWindow(likeness.env, std::time(nullptr));
    const int threshold = likeness.channelThreshold;
    ImageDifference d = awaitPicture(titleFrame, threshold, kTitleShare, 20s);
    EXPECT_LE(d.differingShare, kTitleShare) << "title, mean difference " << d.meanDifference;
    click(160, 240);
    d = awaitPicture(shopFrame, threshold, likeness.stillShare, 60s);
    EXPECT_LE(d.differingShare, likeness.stillShare) << "shop floor, mean difference " << d.meanDifference;
    // The shop floor stands still; a click on it is drawn at once, in the frame that handles it.
    long long still = presented();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(presented(), still) << "the shop floor stands still";
    click(160, 162);  // the make button, where the headless tree has it
    int answers = 1;
    while (presented() == still && answers < kFramesForAClick) ++answers;
    EXPECT_LT(answers, kFramesForAClick) << "the click was drawn within a few frames";
    d = awaitPicture(builderFrame, threshold, likeness.stillShare, 30s);
    EXPECT_LE(d.differingShare, likeness.stillShare) << "set builder, mean difference " << d.meanDifference;
    // The set builder stands still: the window presents no frame while it does.
    long long before = presented();
    EXPECT_GT(before, 0);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(presented(), before);
    EXPECT_EQ(closeWindow(), 0) << log();
}

TEST_F(RealWindowTest, ClickedFromTheTitleToTheSetBuilderItShowsWhatTheHeadlessFramesShow)
{
    // Drawn by the same renderer as the headless frames, at their size: the very same pixels.
    playToTheSetBuilder({{}, 0, 0.0});
    // The window kept its place for the next run, and the game its first boot.
    EXPECT_TRUE(fs::exists(dir_ / "window.conf"));
    std::string out = headless(save(), "store Yugemi_IsFirstBoot\n");
    EXPECT_NE(out, "") << "the first boot was stored";
}

TEST_F(RealWindowTest, DrawnThroughTheAcceleratedRendererItShowsThemWithinItsRounding)
{
    playToTheSetBuilder({{{"YUGEMI_WINDOW_RENDERER", "accelerated"}}, kAcceleratedThreshold, kAcceleratedShare});
}

TEST_F(RealWindowTest, TheWheelScrollsTheSetBuildersListAndEscapeLeavesIt)
{
    const std::string shop = (dir_ / "shop.png").string(), builder = (dir_ / "builder.png").string(),
                      scrolled = (dir_ / "scrolled.png").string();
    const std::string pastTheOpening =
        "touch 160 240\nframes 200\nset Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\nframes 2\n";
    headless(save(), pastTheOpening);
    // Three notches towards the player over the list, as the window's wheel gives them.
    headless((dir_ / "reference.db").string(),
             pastTheOpening + "restart\nframes 1\ntouch 160 240\nframes 200\nshot " + shop +
                 "\ntap \"shop_btn_make_1.png\"\nframes 24\nshot " + builder +
                 "\nwheel 160 220 -1\nwheel 160 220 -1\nwheel 160 220 -1\nframes 2\nshot " + scrolled + "\n");
    RgbImage shopFrame = RgbImage::load(shop), builderFrame = RgbImage::load(builder),
             scrolledFrame = RgbImage::load(scrolled);
    ASSERT_FALSE(shopFrame.empty() || builderFrame.empty() || scrolledFrame.empty()) << "no headless frames";
    ASSERT_GT(compareImages(builderFrame, scrolledFrame, 0).differingShare, 0.05) << "the wheel moved the list";

    startWindow({}, std::time(nullptr));
    click(160, 240);
    ImageDifference d = awaitPicture(shopFrame, 0, 0.0, 60s);
    ASSERT_EQ(d.differingShare, 0.0) << "shop floor, mean difference " << d.meanDifference;
    click(160, 162);
    d = awaitPicture(builderFrame, 0, 0.0, 30s);
    ASSERT_EQ(d.differingShare, 0.0) << "set builder, mean difference " << d.meanDifference;
    // X's wheel is buttons 4 (away) and 5 (towards the player), one click a notch.
    const std::string x = "DISPLAY=" + display_.name() + " xdotool ";
    const std::string wheel =
        x + "mousemove --window " + std::to_string(window_) + " 320 520 click --repeat 3 --delay 50 5";
    ASSERT_EQ(std::system(wheel.c_str()), 0) << wheel;
    d = awaitPicture(scrolledFrame, 0, 0.0, 30s);
    EXPECT_EQ(d.differingShare, 0.0) << "the list after the wheel, mean difference " << d.meanDifference;
    const std::string escape = x + "key --window " + std::to_string(window_) + " Escape";
    ASSERT_EQ(std::system(escape.c_str()), 0) << escape;
    d = awaitPicture(shopFrame, 0, 0.0, 30s);
    EXPECT_EQ(d.differingShare, 0.0) << "Escape went back to the shop floor, mean difference " << d.meanDifference;
    EXPECT_EQ(closeWindow(), 0) << log();
}

TEST_F(RealWindowTest, ClosedRightAfterAWriteTheWriteIsKept)
{
    startWindow({}, std::time(nullptr));
    click(32, 398);  // the sound switch on the title
    x_->requestClose(window_);
    int code = -2;
    ASSERT_TRUE(game_.wait(30s, code));
    EXPECT_EQ(code, 0) << log();
    EXPECT_EQ(headless(save(), "store Yugemi_Sound\n"), "Yugemi_Sound=false\n");
}

TEST_F(RealWindowTest, TheWindowOpensWhereItWasAndIgnoresADamagedGeometryFile)
{
    const fs::path file = dir_ / "window.conf";
    std::ofstream(file) << "x=40\ny=10\nwidth=400\nheight=700\nfullscreen=false\n";
    startWindow();
    XDisplayConnection::Geometry g = x_->geometry(window_);
    EXPECT_EQ(g.x, 40);
    EXPECT_EQ(g.y, 10);
    EXPECT_EQ(g.width, 400);
    EXPECT_EQ(g.height, 700);
    EXPECT_EQ(closeWindow(), 0) << log();

    std::ofstream(file, std::ios::trunc) << "x=40\ny=ten\nwidth=400\n";
    startWindow();
    g = x_->geometry(window_);
    EXPECT_EQ(g.width, 640) << "the default size, centred on the 800 x 1000 display";
    EXPECT_EQ(g.height, 960);
    EXPECT_EQ(g.x, 80);
    EXPECT_EQ(g.y, 20);
    EXPECT_NE(log().find("ignoring"), std::string::npos) << log();
    EXPECT_EQ(closeWindow(), 0) << log();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("x=80\ny=20\nwidth=640\nheight=960\n"), std::string::npos)
        << "replaced by where the window was:\n"
        << text.str();
}

TEST_F(RealWindowTest, AFullscreenNoWindowManagerCarriedOutIsNeitherDrawnForNorStored)
{
    // No window manager runs on the test's display: asked for fullscreen, the window stays.
    startWindow({}, std::time(nullptr));
    std::string command = "DISPLAY=" + display_.name() + " xdotool key --window " + std::to_string(window_) + " F11";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_NE(steer(0), "");
    ASSERT_NE(steer(0), "");
    XDisplayConnection::Geometry g = x_->geometry(window_);
    EXPECT_EQ(g.width, 640);
    EXPECT_EQ(g.height, 960);
    // Drawn for the window it has: the picture reaches its edges, with no bars of a display-sized
    // picture (66 pixels wide at each side) and nothing cut off at the bottom.
    RgbImage shown = x_->grab(window_);
    ASSERT_EQ(shown.width, 640);
    ASSERT_EQ(shown.height, 960);
    auto lit = [&](int x, int y) {
        const uint8_t* p = &shown.pixels[(static_cast<size_t>(y) * shown.width + x) * 3];
        return p[0] + p[1] + p[2] > 30;
    };
    int dark = 0;
    for (int y = 0; y < shown.height; y += 8) dark += !lit(0, y) + !lit(shown.width - 1, y);
    for (int x = 0; x < shown.width; x += 8) dark += !lit(x, shown.height - 1);
    EXPECT_EQ(dark, 0);
    EXPECT_EQ(closeWindow(), 0) << log();
    std::ifstream in(dir_ / "window.conf");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("width=640\nheight=960\nfullscreen=false\n"), std::string::npos) << text.str();
}

TEST_F(RealWindowTest, WhenTheDisplayGoesAwayTheGameStopsAndKeepsItsProgress)
{
    startWindow({}, std::time(nullptr));
    click(32, 398);  // the sound switch: a write
    // The click has been handled once a frame after it has run.
    ASSERT_NE(steer(0), "");
    ASSERT_NE(steer(0), "");
    x_.reset();  // the test's own connection would go down with the display
    display_.stop();
    int code = 0;
    ASSERT_TRUE(game_.wait(30s, code)) << "the game hangs without its display";
    EXPECT_NE(code, 0);
    EXPECT_NE(log().find(display_.name()), std::string::npos) << "the message names the display:\n" << log();
    EXPECT_EQ(headless(save(), "store Yugemi_Sound\n"), "Yugemi_Sound=false\n");
}

// Run by the stand-in notification service: what the game sent it, one notice a line.
std::vector<std::string> readNotices(const fs::path& record)
{
    std::ifstream in(record);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class WindowNotificationTest : public RealWindowTest {
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        ASSERT_TRUE(bus_.start(dir_.string()));
        ASSERT_TRUE(service_.start({FAKE_NOTIFICATION_SERVICE, bus_.address(), record().string(), "answer"}));
        ASSERT_EQ(service_.readLine(10s), "ready");
    }
    fs::path record() const { return dir_ / "notices.txt"; }
    // Waits until `count` notices have come (or a generous while has passed); those so far.
    std::vector<std::string> awaitNotices(size_t count)
    {
        for (int i = 0; i < 600 && readNotices(record()).size() < count; ++i) std::this_thread::sleep_for(50ms);
        return readNotices(record());
    }
    // The notices so far, after a moment for one on its way to arrive.
    std::vector<std::string> noticesNow()
    {
        std::this_thread::sleep_for(500ms);
        return readNotices(record());
    }
    // A played-in save with a sale on the counter from `start` to `end`, written headless.
    std::string saleScript(int64_t start, int64_t end)
    {
        return "set Yugemi_StoreOnigiriSetTime int " + std::to_string(start) +
               "\nset Yugemi_StoreOnigiriCompTime int " + std::to_string(end) +
               "\nset Yugemi_StoreOnigiriSpeedUpTime int 0\nset Yugemi_StoreOnigiriCount int 5"
               "\nset Yugemi_StoreOnigiriPrice int 100\nset Yugemi_StoreOnigiriLevel int 1\n";
    }
    // The window on the played-in save with its clock standing at `clock`, past the title and
    // the loading: the shell watches the events.
    void playIn(int64_t clock)
    {
        startWindow({{"DBUS_SESSION_BUS_ADDRESS", bus_.address()}}, clock);
        click(160, 240);
        ASSERT_TRUE(awaitState("watching=1")) << log();
    }

    // The window's clock, a minute after the headless runs that wrote the save (their clock
    // moved on with their frames).
    const int64_t start_ = std::time(nullptr) + 60;
    PrivateBus bus_;
    ChildProcess service_;
};

TEST_F(WindowNotificationTest, OneNoticeWhenASaleEndsWhileThePlayerLooksAwayNoneWhileTheyLook)
{
    auto table = engine::PropertyList::readFile(std::string(YUGEMI_RESOURCE_DIR) + "/STORE.plist");
    ASSERT_TRUE(table.ok());
    const int64_t staffSeconds = table.value["STORE"]["ASSISTANT"]["1"]["MINITES"].asInt() * 60;
    ASSERT_GT(staffSeconds, 0);
    // A staff member whose work ends 30 s on, while the player looks at the window; the sale
    // they speed up ends later, when the player looks elsewhere.
    headless(save(), "touch 160 240\nframes 200\n" + saleScript(start_, start_ + 60) +
                         "set Yugemi_ManageEmployeeSetLevel int 1\nset Yugemi_ManageEmployeeSetTime int " +
                         std::to_string(start_ + 30 - staffSeconds) + "\n");
    playIn(start_);
    EXPECT_NE(steer(31).find("looking=1"), std::string::npos);
    EXPECT_TRUE(noticesNow().empty()) << "the staff went home before the player's eyes";
    x_->focusNothing();
    ASSERT_TRUE(awaitState("looking=0")) << log();
    steer(30);
    auto notices = awaitNotices(1);
    ASSERT_EQ(notices.size(), 1u) << log();
    EXPECT_EQ(
        notices[0],
        "ゆげみ屋\t" + ("file://" + fs::absolute(YUGEMI_RESOURCE_DIR).string()) +
            "/icons/yugemi-128.png\tゆげみ屋\tゆげみが売り切れました。お店で売上を回収しましょう。\t" YUGEMI_APP_ID);
    steer(60);
    EXPECT_EQ(noticesNow().size(), 1u) << "once per event";
    EXPECT_EQ(closeWindow(), 0) << log();
}

TEST_F(WindowNotificationTest, MinimisedTheEndOfASaleStillComesAsOneNotice)
{
    headless(save(), "touch 160 240\nframes 200\n" + saleScript(start_, start_ + 40));
    playIn(start_);
    // Minimised two seconds before the end, by the game's clock.
    steer(38);
    xdotool("windowunmap");
    ASSERT_TRUE(awaitState("background=1")) << log();
    auto notices = awaitNotices(1);
    ASSERT_EQ(notices.size(), 1u) << log();
    EXPECT_NE(notices[0].find("ゆげみが売り切れました。"), std::string::npos) << notices[0];
    EXPECT_NE(log().find("the game is in the background: its event ends in 2 s"), std::string::npos)
        << "minimised, the game's clock stood still and the notice came from the hand-over\n"
        << log();
    // The desktop waited its two seconds; restored after them, the game's clock has moved on too.
    steer(5);
    xdotool("windowmap");
    ASSERT_TRUE(awaitState("background=0")) << log();
    steer(10);
    EXPECT_EQ(noticesNow().size(), 1u) << "restored, the game does not raise it again";
    EXPECT_EQ(closeWindow(), 0) << log();
}

}  // namespace

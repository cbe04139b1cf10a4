// What an open game costs in a real window on a virtual X display (Xvfb; OpenGL, where asked
// for, is Mesa's software driver here): for the title, the shop floor during a sale, the lab
// and the recipe book, the share of one core the whole program uses while the player watches,
// the frames it presents a second and its resident memory; and the time from the program's
// start to its first picture. Each screen runs as it ships (drawn when its picture changes,
// through our own renderer, again only where it changed) beside three baselines in the same
// run: each changed frame drawn whole, the same renderer drawing every frame whole, and the
// window as it was before (SDL's accelerated renderer, every frame). The
// game's clock is steered, a second every second, so the runs are alike.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "tests/platform/ChildProcess.h"
#include "tests/platform/XWindow.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kMeasuredSeconds = 6;
constexpr int kSettleMilliseconds = 2500;

enum class Screen { Title, ShopDuringASale, Lab, RecipeBook };
enum class Drawing { OnChange, OnChangeWhole, EveryFrame, EveryFrameAccelerated };

std::map<std::string, std::string> environmentOf(Drawing drawing)
{
    std::map<std::string, std::string> env;
    if (drawing == Drawing::OnChangeWhole) env["YUGEMI_DRAW_WHOLE_FRAMES"] = "1";
    if (drawing == Drawing::EveryFrame || drawing == Drawing::EveryFrameAccelerated)
        env["YUGEMI_DRAW_EVERY_FRAME"] = "1";
    if (drawing == Drawing::EveryFrameAccelerated) env["YUGEMI_WINDOW_RENDERER"] = "accelerated";
    return env;
}

// Clock ticks the process has spent (user and system, every thread).
long long ticksOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::atoll(f.c_str());
        if (i == 15) stime = std::atoll(f.c_str());
    }
    return utime + stime;
}

// A field of /proc/PID/status in its own unit (kB for memory).
long long statusOf(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::atoll(line.c_str() + field.size() + 1);
    return -1;
}

class WindowRun {
public:
    bool start(const std::map<std::string, std::string>& extraEnv)
    {
        dir_ = fs::temp_directory_path() / ("yugemi-window-bench-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (!display_.start(800, 1000)) return false;
        x_ = std::make_unique<XDisplayConnection>(display_.name());
        clock_ = std::time(nullptr) + 60;
        // A played-in save past the tutorial's opening, with a sale on the counter for an hour.
        std::string script =
            "touch 160 240\nframes 200\nset Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\n"
            "set Yugemi_StoreOnigiriSetTime int " +
            std::to_string(clock_) + "\nset Yugemi_StoreOnigiriCompTime int " + std::to_string(clock_ + 3600) +
            "\nset Yugemi_StoreOnigiriSpeedUpTime int 0\nset Yugemi_StoreOnigiriCount int 5\n"
            "set Yugemi_StoreOnigiriPrice int 100\nset Yugemi_StoreOnigiriLevel int 1\nframes 2\n";
        std::ofstream(dir_ / "script") << script;
        ChildProcess headless;
        if (!headless.start({YUGEMI_BINARY, "--headless", "--save", save(), "--script", (dir_ / "script").string()}))
            return false;
        int code = -1;
        if (!headless.wait(120s, code) || code != 0) return false;
        std::map<std::string, std::string> env{{"DISPLAY", display_.name()},
                                               {"SDL_VIDEODRIVER", "x11"},
                                               {"SDL_AUDIODRIVER", "dummy"},
                                               {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}};
        for (const auto& [k, v] : extraEnv) env[k] = v;
        started_ = std::chrono::steady_clock::now();
        return game_.start({YUGEMI_BINARY, "--save", save(), "--clock", std::to_string(clock_)}, env, "/dev/null",
                           true);
    }
    ~WindowRun()
    {
        game_.stop();
        x_.reset();
        fs::remove_all(dir_);
    }

    // Milliseconds from the start until the window shows a picture that is not all black, and
    // how many looks at the mapped window before that found it black.
    bool awaitFirstPicture(double& milliseconds, int& blackLooks)
    {
        blackLooks = 0;
        auto deadline = started_ + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!window_) window_ = x_->windowOf(game_.pid());
            if (window_) {
                RgbImage shown = x_->grab(window_);
                bool lit = false;
                for (uint8_t p : shown.pixels)
                    if (p > 16) {
                        lit = true;
                        break;
                    }
                if (lit) {
                    milliseconds =
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
                    return true;
                }
                if (!shown.empty()) ++blackLooks;
            }
        }
        return false;
    }
    bool awaitWindow()
    {
        for (int i = 0; i < 600 && !(window_ = x_->windowOf(game_.pid())); ++i) std::this_thread::sleep_for(50ms);
        return window_ != 0 && !answer().empty();
    }
    std::string answer() { return advance(0); }
    std::string advance(int seconds)
    {
        if (!game_.writeLine("advance " + std::to_string(seconds))) return "";
        return game_.readLine(120s);
    }
    long long presented()
    {
        std::string a = answer();
        size_t at = a.find("presented=");
        return at == std::string::npos ? -1 : std::atoll(a.c_str() + at + 10);
    }
    void click(float x, float y)
    {
        std::string command = "DISPLAY=" + display_.name() + " xdotool mousemove --window " + std::to_string(window_) +
                              " " + std::to_string(static_cast<int>(x * 2)) + " " +
                              std::to_string(static_cast<int>(960 - y * 2)) + " click 1";
        if (std::system(command.c_str()) != 0) failed_ = true;
    }
    bool awaitShell()
    {
        for (int i = 0; i < 600; ++i) {
            std::string a = answer();
            if (a.empty()) return false;
            if (a.find("watching=1") != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    bool failed() const { return failed_; }
    pid_t pid() const { return game_.pid(); }

private:
    std::string save() const { return (dir_ / "save.db").string(); }

    fs::path dir_;
    VirtualDisplay display_;
    std::unique_ptr<XDisplayConnection> x_;
    ChildProcess game_;
    unsigned long window_ = 0;
    int64_t clock_ = 0;
    std::chrono::steady_clock::time_point started_;
    bool failed_ = false;
};

void IdleScreen(benchmark::State& state, Screen screen, Drawing drawing)
{
    for (auto _ : state) {
        WindowRun run;
        if (!run.start(environmentOf(drawing)) || !run.awaitWindow()) {
            state.SkipWithError("the window did not start");
            return;
        }
        if (screen != Screen::Title) {
            run.click(160, 240);
            if (!run.awaitShell()) {
                state.SkipWithError("the shop did not open");
                return;
            }
            if (screen == Screen::Lab) run.click(120.8f, 80);
            if (screen == Screen::RecipeBook) run.click(199.2f, 80);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMilliseconds));
        long long frames0 = run.presented(), ticks0 = ticksOf(run.pid());
        auto t0 = std::chrono::steady_clock::now();
        // The game's clock moves on with the real one, a second at a time, as the sale's
        // timer sees it when nobody steers.
        for (int second = 1; second <= kMeasuredSeconds; ++second) {
            std::this_thread::sleep_until(t0 + std::chrono::seconds(second));
            run.advance(1);
        }
        long long ticks1 = ticksOf(run.pid()), frames1 = run.presented();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (run.failed() || frames0 < 0 || frames1 < 0 || ticks0 < 0) {
            state.SkipWithError("the run could not be measured");
            return;
        }
        state.counters["cpu_percent"] = 100.0 * (ticks1 - ticks0) / sysconf(_SC_CLK_TCK) / seconds;
        state.counters["frames_per_s"] = (frames1 - frames0) / seconds;
        state.counters["rss_MiB"] = statusOf(run.pid(), "VmRSS") / 1024.0;
        state.counters["threads"] = static_cast<double>(statusOf(run.pid(), "Threads"));
    }
}

void FirstPicture(benchmark::State& state, Drawing drawing)
{
    for (auto _ : state) {
        WindowRun run;
        double ms = 0;
        int black = 0;
        if (!run.start(environmentOf(drawing)) || !run.awaitFirstPicture(ms, black)) {
            state.SkipWithError("no picture came");
            return;
        }
        state.counters["first_picture_ms"] = ms;
        state.counters["black_looks"] = black;
    }
}

#define WINDOW_SCREEN(name, screen)                                                                     \
    BENCHMARK_CAPTURE(IdleScreen, name##_OnChange, screen, Drawing::OnChange)                           \
        ->Iterations(1)                                                                                 \
        ->Unit(benchmark::kSecond);                                                                     \
    BENCHMARK_CAPTURE(IdleScreen, name##_OnChangeDrawnWhole, screen, Drawing::OnChangeWhole)            \
        ->Iterations(1)                                                                                 \
        ->Unit(benchmark::kSecond);                                                                     \
    BENCHMARK_CAPTURE(IdleScreen, name##_EveryFrame, screen, Drawing::EveryFrame)                       \
        ->Iterations(1)                                                                                 \
        ->Unit(benchmark::kSecond);                                                                     \
    BENCHMARK_CAPTURE(IdleScreen, name##_EveryFrameAccelerated, screen, Drawing::EveryFrameAccelerated) \
        ->Iterations(1)                                                                                 \
        ->Unit(benchmark::kSecond)

WINDOW_SCREEN(Title, Screen::Title);
WINDOW_SCREEN(ShopDuringASale, Screen::ShopDuringASale);
WINDOW_SCREEN(Lab, Screen::Lab);
WINDOW_SCREEN(RecipeBook, Screen::RecipeBook);
BENCHMARK_CAPTURE(FirstPicture, OurRenderer, Drawing::OnChange)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPicture, Accelerated, Drawing::EveryFrameAccelerated)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The notifier against a stand-in notification service on a private session bus: what a
// notice carries, delays and cancelling, and a service that is absent, hangs or refuses.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/notify/DbusNotifier.h"
#include "tests/platform/ChildProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class DbusNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart; clearing the folder first drops what
        // an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("yugemi-dbus-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(bus_.start(dir_.string())) << "dbus-daemon did not start";
        const char* old = getenv("DBUS_SESSION_BUS_ADDRESS");
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (old) oldAddress_ = old;
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
    }
    void TearDown() override
    {
        if (oldAddress_.empty())
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_.c_str(), 1);
        fs::remove_all(dir_);
    }

    void startService(const std::string& mode)
    {
        ASSERT_TRUE(service_.start({FAKE_NOTIFICATION_SERVICE, bus_.address(), record(), mode}));
        // The service prints this only once it owns its name, so a notice shown afterwards finds
        // it on the bus.
        ASSERT_EQ(service_.readLine(10s), "ready");
    }
    std::string record() const { return (dir_ / "notices.txt").string(); }
    std::vector<std::string> notices() const
    {
        // A file that does not exist yet reads as no lines, so polling can begin before the first
        // notice.
        std::ifstream in(record());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Waits until `count` notices have arrived (or a generous while has passed).
    std::vector<std::string> awaitNotices(size_t count)
    {
        // 1200 rounds of 50 ms make a ceiling of 60 seconds. Running out of time is no error here:
        // the caller gets the shorter list and its own size check fails.
        for (int i = 0; i < 1200 && notices().size() < count; ++i) std::this_thread::sleep_for(50ms);
        return notices();
    }
    DbusNotifier::Settings settings() const
    {
        // The icon path holds Japanese letters and a space to put the URI escaping to the test.
        return {"ゆげみ屋", "/opt/ゆげみ/icon 128.png", "jp.yugemi.Yugemi", 500};
    }

    fs::path dir_;
    PrivateBus bus_;
    // Declared after bus_, so it is destroyed first and the service ends while its bus is still
    // there.
    ChildProcess service_;
    std::string oldAddress_;
};

TEST_F(DbusNotifierTest, ANoticeCarriesTheGameItsIconAndItsText)
{
    startService("answer");
    {
        DbusNotifier notifier(settings());
        notifier.show({"ゆげみ屋", "ゆげみが売り切れました。"}, 0);
        ASSERT_EQ(awaitNotices(1).size(), 1u);
    }
    // The path is escaped byte by byte in UTF-8: ゆ is E3 82 86 and becomes %E3%82%86, the space
    // becomes %20, and the slashes stay.
    EXPECT_EQ(notices()[0],
              "ゆげみ屋\tfile:///opt/%E3%82%86%E3%81%92%E3%81%BF/icon%20128.png\tゆげみ屋\tゆげみが売り切れました。\t"
              "jp.yugemi.Yugemi");
}

TEST_F(DbusNotifierTest, AClickOnANoticeCallsTheGameBackOnceWithItsKind)
{
    startService("click");
    std::mutex mutex;
    std::condition_variable told;
    std::vector<int> clicked;
    DbusNotifier notifier(settings());
    // The handler may run on another thread than the test, so the list is touched only under the
    // mutex.
    notifier.setActivationHandler([&](int kind) {
        std::lock_guard<std::mutex> lock(mutex);
        clicked.push_back(kind);
        told.notify_all();
    });
    notifier.show({"ゆげみ屋", "ゆげみが売り切れました。", 1}, 0);
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(told.wait_for(lock, 60s, [&] { return !clicked.empty(); })) << "the click was not heard";
    // Released for the flush: a second call of the handler would need this mutex, and holding it
    // could block both sides.
    lock.unlock();
    notifier.flush();
    lock.lock();
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(DbusNotifierTest, ThePlayerBackInTheGameTakesTheShownNoticesBack)
{
    startService("answer");
    DbusNotifier notifier(settings());
    notifier.show({"a", "first"}, 0);
    notifier.show({"a", "second"}, 0);
    notifier.flush();
    ASSERT_EQ(notices().size(), 2u);
    notifier.withdrawShown();
    notifier.flush();
    // The service numbers its notices from 1; both are closed, once each.
    const fs::path closed = record() + ".closed";
    // The service writes each close as it hears it: wait for both lines, not just the file.
    auto closedIds = [&closed] {
        std::ifstream in(closed);
        std::vector<std::string> ids;
        for (std::string line; std::getline(in, line);) ids.push_back(line);
        return ids;
    };
    for (int i = 0; i < 1200 && closedIds().size() < 2; ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(closedIds(), (std::vector<std::string>{"1", "2"}));
    // Nothing is left to take back.
    notifier.withdrawShown();
    notifier.flush();
    // Gives an unwanted third close time to reach the file; counting at once could miss it.
    std::this_thread::sleep_for(100ms);
    std::ifstream again(closed);
    int lines = 0;
    for (std::string line; std::getline(again, line);) ++lines;
    EXPECT_EQ(lines, 2);
}

TEST_F(DbusNotifierTest, ADelayedNoticeWaitsForItsTimeAndCancellingDropsIt)
{
    startService("answer");
    DbusNotifier notifier(settings());
    auto before = std::chrono::steady_clock::now();
    // Queued out of order on purpose: delays of 1, 30 and 0 seconds must be recorded as "now",
    // then "later", with "dropped" cancelled before its time.
    notifier.show({"a", "later"}, 1.0);
    notifier.show({"a", "dropped"}, 30.0);
    notifier.show({"a", "now"}, 0);
    ASSERT_EQ(awaitNotices(2).size(), 2u);
    EXPECT_GE(std::chrono::steady_clock::now() - before, 1s);
    notifier.cancelPending();
    std::this_thread::sleep_for(300ms);
    auto lines = notices();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\tnow\t"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\tlater\t"), std::string::npos) << lines[1];
}

TEST_F(DbusNotifierTest, AnAbsentHungOrRefusingServiceCostsOneLogLine)
{
    struct Case {
        const char* mode;  // nullptr: no service on the bus
        const char* logged;
    };
    for (Case c : {Case{nullptr, "ServiceUnknown"}, Case{"hang", "did not answer within 500 ms"},
                   Case{"refuse", "AccessDenied"}}) {
        SCOPED_TRACE(c.mode ? c.mode : "absent");
        if (c.mode) startService(c.mode);
        ::testing::internal::CaptureStderr();
        {
            DbusNotifier notifier(settings());
            // Three notices, so that a complaint made per notice would show up as a repeat.
            for (int i = 0; i < 3; ++i) notifier.show({"a", "b"}, 0);
            notifier.flush();
        }
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // First and last position are equal only when the text occurs exactly once.
        EXPECT_EQ(log.find(c.logged), log.rfind(c.logged)) << "logged more than once:\n" << log;
        // Frees the bus name for the next round, whose service does not queue for it and would
        // exit if it were still owned.
        service_.stop();
        fs::remove(record());
    }
}

TEST_F(DbusNotifierTest, AServiceThatNeverAnswersNeverHoldsUpTheCaller)
{
    startService("hang");
    DbusNotifier::Settings patient = settings();
    // Raised from 500 ms so that a quick return cannot be the reply limit running out.
    patient.replyTimeoutMs = 600'000;
    DbusNotifier notifier(patient);
    // Were the caller waiting for the answer, it would wait for ten minutes here.
    for (int i = 0; i < 3; ++i) notifier.show({"a", "b"}, 0);
    EXPECT_TRUE(notices().empty());
    // Gone, the service's call in flight fails at once and the worker can end.
    ::testing::internal::CaptureStderr();
    service_.stop();
    notifier.flush();
    ::testing::internal::GetCapturedStderr();
}

TEST(DbusNotifierBus, WithoutASessionBusNothingIsStarted)
{
    const char* old = getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string saved = old ? old : "";
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    std::string savedRuntime = runtime ? runtime : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The session bus may also be found as a socket in the runtime folder, so that route has to
    // lead nowhere too.
    setenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir", 1);
    EXPECT_EQ(DbusNotifier::sessionBusAddress(), "");
    ::testing::internal::CaptureStderr();
    {
        DbusNotifier notifier({"a", "", "", 500});
        notifier.show({"a", "b"}, 0);
        notifier.flush();
    }
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no session bus"), std::string::npos) << log;
    if (!saved.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    if (savedRuntime.empty())
        unsetenv("XDG_RUNTIME_DIR");
    else
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
}

}  // namespace

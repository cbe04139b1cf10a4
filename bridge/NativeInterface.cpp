/*
 * Carries traffic both ways between the game and the device-side activity. Outgoing calls format
 * their arguments, go through record(), which keeps the text and hands back the activity, and then
 * invoke the activity with the mutex already released. Incoming results are posted to the
 * Director, and when the posted function runs it logs, copies the matching handler under the
 * mutex, and calls the copy unlocked. One BridgeState holds the activity, the call log and the
 * handlers, so a handler must be set before its posted result runs; otherwise the result is only
 * logged.
 */
#include "bridge/NativeInterface.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

namespace {

const char* kTag = "NativeInterface";

// The mutex guards every field below, since callbacks and setters may come from different threads.
// The call list grows until takeCalls() or reset() empties it.
struct BridgeState {
    std::mutex mutex;
    std::shared_ptr<Activity> activity;
    std::vector<std::string> calls;
    std::function<void(bool)> tweetHandler;
    std::function<void(int)> rewardHandler;
    std::function<void()> offerWallHandler;
    std::function<void(int)> noticeOpenedHandler;
    std::function<void(const std::string&)> noticeHandler;
    std::function<void(const std::string&, std::function<void()>)> questionHandler;
};

BridgeState& state()
{
    // Built on first use, which C++ makes thread-safe, so it doesn't depend on the initialization
    // order of other files.
    static BridgeState s;
    return s;
}

// Writes a string as a quoted literal for the call log: a"b becomes "a\"b", and a newline becomes
// a backslash and n, so each entry stays on one line. Other bytes pass unchanged, UTF-8 sequences
// included.
std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Prints up to four decimals without trailing zeros: 0.5 goes from "0.5000" to "0.5". For 100 the
// stripping stops at the point, leaving "100.", so the zeros of the whole part survive and only
// the point is dropped.
std::string real(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is stripped to "-0"; the log shows
    // it as plain 0.
    if (s == "-0") s = "0";
    return s;
}

std::string boolean(bool b)
{
    return b ? "true" : "false";
}

// Logs the call and returns the activity to pass it to (null: skipped, with the log line).
std::shared_ptr<Activity> record(const std::string& name, const std::string& args)
{
    BridgeState& s = state();
    // The lock ends with this function, so the activity is called without it and may call back
    // into this class. The returned shared pointer keeps the activity alive for that call even if
    // another one is installed meanwhile.
    std::lock_guard<std::mutex> lock(s.mutex);
    // Stored before the activity is checked, so the log also holds calls that were skipped.
    s.calls.push_back(name + "(" + args + ")");
    if (!s.activity) engine::logLine(kTag, "Failed to find class of " + name);
    return s.activity;
}

}  // namespace

void NativeInterface::launchTwitter(int kind, int value, const std::string& text, const std::string& detail)
{
    if (auto a = record("launchTwitter", std::to_string(kind) + ", " + std::to_string(value) + ", " + quoted(text) +
                                             ", " + quoted(detail)))
        a->launchTwitter(kind, value, text, detail);
}

void NativeInterface::showAd(bool on)
{
    // The flag reaches only the log; the activity's showAd() takes no argument and is called for
    // false as well.
    if (auto a = record("showAd", boolean(on))) a->showAd();
}

void NativeInterface::showGenuineAd(int n)
{
    if (auto a = record("showGenuineAd", std::to_string(n))) a->showGenuineAd(n);
}

void NativeInterface::showIconAd(int n)
{
    if (auto a = record("showIconAd", std::to_string(n))) a->showIconAd(n);
}

void NativeInterface::genuineAdPreparation()
{
    if (auto a = record("genuineAdPreparation", "")) a->genuineAdPreparation();
}

void NativeInterface::showAppliPromotion()
{
    if (auto a = record("showAppliPromotion", "")) a->showAppliPromotion();
}

void NativeInterface::showOptionalAdRank()
{
    if (auto a = record("showOptionalAdRank", "")) a->showOptionalAdRank();
}

void NativeInterface::showExitAd()
{
    if (auto a = record("showExitAd", "")) a->showExitAd();
}

void NativeInterface::showTapJoyWall()
{
    if (auto a = record("showTapJoyWall", "")) a->showTapJoyWall();
}

void NativeInterface::showAppDriverWall()
{
    if (auto a = record("showAppDriverWall", "")) a->showAppDriverWall();
}

void NativeInterface::leaderBoard()
{
    // The log keeps the game-side name without arguments, while the activity is asked for board 0.
    if (auto a = record("leaderBoard", "")) a->rankingLeaderBoard(0);
}

void NativeInterface::reportScoreAndroid(int score)
{
    // Scores go to board 1, which the log entry doesn't show.
    if (auto a = record("reportScoreAndroid", std::to_string(score))) a->rankingReportScore(score, 1);
}

void NativeInterface::reportFlurryWithEvent(const std::string& name)
{
    if (auto a = record("reportFlurryWithEvent", quoted(name))) a->reportFlurryWithEvent(name);
}

void NativeInterface::setAmoadButton(int n, bool visible, float x, float y, float w, float h)
{
    if (auto a = record("setAmoadButton", std::to_string(n) + ", " + boolean(visible) + ", " + real(x) + ", " +
                                              real(y) + ", " + real(w) + ", " + real(h)))
        a->setAmoadButton(n, visible, x, y, w, h);
}

void NativeInterface::notifyEvent(int kind, const std::string& text)
{
    if (auto a = record("notifyEvent", std::to_string(kind) + ", " + quoted(text))) a->notifyEvent(kind, text);
}

void NativeInterface::scheduleEventNotice(int kind, int seconds, const std::string& text)
{
    if (auto a =
            record("scheduleEventNotice", std::to_string(kind) + ", " + std::to_string(seconds) + ", " + quoted(text)))
        a->scheduleEventNotice(kind, seconds, text);
}

void NativeInterface::cancelEventNotices()
{
    if (auto a = record("cancelEventNotices", "")) a->cancelEventNotices();
}

void NativeInterface::didTwitter(bool success)
{
    // The handler is looked up when the posted function runs, so one replaced after the post is
    // not called.
    engine::Director::instance().post([success] {
        engine::logLine(kTag, success ? "didTwitter:succeeded" : "didTwitter:failed");
        std::function<void(bool)> handler;
        {
            // The lock covers only the copy. A handler may set or clear handlers itself, and doing
            // so with this non-recursive mutex still held would deadlock.
            std::lock_guard<std::mutex> lock(state().mutex);
            handler = state().tweetHandler;
        }
        if (handler) handler(success);
    });
}

namespace {
// Shared path of both point callbacks, which differ only in their log line. The pointer `line` is
// kept until the posted function runs, so it must outlive this call; both callers pass string
// literals.
void deliverPoints(int points, const char* line)
{
    engine::Director::instance().post([points, line] {
        engine::logLine(kTag, line);
        std::function<void(int)> handler;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            handler = state().rewardHandler;
        }
        if (handler) handler(points);
    });
}
}  // namespace

void NativeInterface::addRewardPoint(int points)
{
    deliverPoints(points, "addRewardPoint(JNI)");
}
void NativeInterface::continueToGame(int points)
{
    deliverPoints(points, "TapJoy:continueToGame");
}

void NativeInterface::offerWallUnavailable()
{
    engine::Director::instance().post([] {
        engine::logLine(kTag, "offerWallUnavailable");
        std::function<void()> handler;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            handler = state().offerWallHandler;
        }
        if (handler) handler();
    });
}

void NativeInterface::noticeOpened(int kind)
{
    engine::Director::instance().post([kind] {
        engine::logLine(kTag, "noticeOpened:" + std::to_string(kind));
        std::function<void(int)> handler;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            handler = state().noticeOpenedHandler;
        }
        if (handler) handler(kind);
    });
}

void NativeInterface::setNoticeOpenedHandler(std::function<void(int)> handler)
{
    // Replaces the previous handler; an empty function removes it, after which such events are
    // only logged.
    std::lock_guard<std::mutex> lock(state().mutex);
    state().noticeOpenedHandler = std::move(handler);
}

void NativeInterface::activityNotice(const std::string& text)
{
    // The text is captured by copy because the caller's string may be gone by the time this runs.
    engine::Director::instance().post([text] {
        engine::logLine(kTag, "activityNotice: " + text);
        std::function<void(const std::string&)> handler;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            handler = state().noticeHandler;
        }
        if (handler) handler(text);
    });
}

void NativeInterface::activityQuestion(const std::string& text, std::function<void()> onYes)
{
    // `onYes` travels inside the posted function and the question handler receives a copy of it.
    // With no handler set, the question is logged and `onYes` is dropped without being run.
    engine::Director::instance().post([text, onYes = std::move(onYes)] {
        engine::logLine(kTag, "activityQuestion: " + text);
        std::function<void(const std::string&, std::function<void()>)> handler;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            handler = state().questionHandler;
        }
        if (handler) handler(text, onYes);
    });
}

void NativeInterface::setActivityQuestionHandler(std::function<void(const std::string&, std::function<void()>)> handler)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().questionHandler = std::move(handler);
}

void NativeInterface::setActivityNoticeHandler(std::function<void(const std::string&)> handler)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().noticeHandler = std::move(handler);
}

void NativeInterface::setTweetHandler(std::function<void(bool)> handler)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().tweetHandler = std::move(handler);
}

void NativeInterface::setRewardPointHandler(std::function<void(int)> handler)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().rewardHandler = std::move(handler);
}

void NativeInterface::setOfferWallUnavailableHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().offerWallHandler = std::move(handler);
}

bool NativeInterface::hasOfferWalls()
{
    // Unlike the calls that go through record(), this holds the mutex while the activity answers,
    // so an activity's hasOfferWalls() must not call back into methods here that lock it. The same
    // goes for showsBanner().
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().activity && state().activity->hasOfferWalls();
}

bool NativeInterface::showsBanner()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().activity && state().activity->showsBanner();
}

// Takes a share in the activity and lets go of the previous one. A null pointer uninstalls it:
// later calls are still recorded but go nowhere.
void NativeInterface::installActivity(std::shared_ptr<Activity> activity)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().activity = std::move(activity);
}

std::vector<std::string> NativeInterface::takeCalls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    std::vector<std::string> out;
    // Swapping with an empty list hands over the log and clears it in one step under the lock, so
    // no entry is lost or returned twice.
    out.swap(state().calls);
    return out;
}

// Callbacks already posted are not withdrawn; when they run they find no handler and only write
// their log line.
void NativeInterface::reset()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.clear();
    state().tweetHandler = nullptr;
    state().rewardHandler = nullptr;
    state().offerWallHandler = nullptr;
    state().noticeOpenedHandler = nullptr;
    state().noticeHandler = nullptr;
    state().questionHandler = nullptr;
}

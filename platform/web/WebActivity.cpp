/*
 * Carries the game's activity calls over to the page's script, each through a small EM_JS function
 * that calls Module.activity. Nothing is kept on this side and no call returns a result.
 */
#include "platform/web/WebActivity.h"

#include <emscripten.h>

#include "bridge/NativeInterface.h"
#include "catalogue/ShareText.h"

namespace {

// UTF8ToString copies the text into a script string during the call, so the C++ side may pass a
// temporary's c_str().
EM_JS(void, pageShare, (int kind, int value, const char* text, const char* picture),
      { Module.activity.share(kind, value, UTF8ToString(text), UTF8ToString(picture)); });
EM_JS(void, pageRecord, (const char* kind, const char* name),
      { Module.activity.record(UTF8ToString(kind), UTF8ToString(name)); });
EM_JS(void, pageScore, (int score, int board), { Module.activity.score(score, board); });
EM_JS(void, pageNotify, (int kind, int seconds, const char* text),
      { Module.activity.notify(kind, seconds, UTF8ToString(text)); });
EM_JS(void, pageCancelNotices, (), { Module.activity.cancelNotices(); });

}  // namespace

void WebActivity::launchTwitter(int kind, int value, const std::string& text, const std::string& detail)
{
    // The text the desktop writes beside its shared picture, not the share's mode letter.
    pageShare(kind, value, ShareText::compose(kind, value, text).c_str(), detail.c_str());
}

// Tells the game at once, within this same call, that there is no wall; the page only gets a
// record of the request.
void WebActivity::showTapJoyWall()
{
    pageRecord("call", "showTapJoyWall");
    NativeInterface::offerWallUnavailable();
}

void WebActivity::showAppDriverWall()
{
    pageRecord("call", "showAppDriverWall");
    NativeInterface::offerWallUnavailable();
}

void WebActivity::rankingReportScore(int score, int board)
{
    pageScore(score, board);
}

void WebActivity::reportFlurryWithEvent(const std::string& name)
{
    pageRecord("event", name.c_str());
}

// Shares the page's call with scheduleEventNotice(), with zero seconds as the delay.
void WebActivity::notifyEvent(int kind, const std::string& text)
{
    pageNotify(kind, 0, text.c_str());
}

void WebActivity::scheduleEventNotice(int kind, int seconds, const std::string& text)
{
    pageNotify(kind, seconds, text.c_str());
}

void WebActivity::cancelEventNotices()
{
    pageCancelNotices();
}

/*
 * Turns the running timers into a sorted list of events and each event into a footer text. at()
 * turns an end that has passed into an empty time, and describe() reads that as waiting for the
 * player. Both take the time as an argument instead of reading a clock, so one round should pass
 * the same value to both. Nothing is kept between calls.
 */
#include "app/ComingEvents.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "catalogue/CodeTexts.h"
#include "save/StaffStore.h"
#include "workplace/ResearchClock.h"
#include "workplace/SaleClock.h"

namespace {

const char* const kSaleSoldOut = CodeTexts::marked("完売！回収してね");
const char* const kResearchEnded = CodeTexts::marked("研究完了！");
const char* const kNothingUnderWay = CodeTexts::marked("お店も研究所もひと休み中");

constexpr int64_t kMinute = 60;

// localtime_r fills a buffer of our own: clockTime holds two results at once, and localtime's
// shared one would be overwritten by the second call.
std::tm localTime(int64_t when)
{
    const time_t t = static_cast<time_t>(when);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

// The local clock time of `when` ("9:05"), its day named when it is not today ("明日 9:05",
// "12/25 9:05").
std::string clockTime(int64_t when, int64_t now)
{
    const std::tm t = localTime(when), today = localTime(now);
    char hm[16];
    std::snprintf(hm, sizeof hm, "%d:%02d", t.tm_hour, t.tm_min);
    if (t.tm_year == today.tm_year && t.tm_yday == today.tm_yday) return hm;
    // Going a day ahead in seconds lets the calendar handle month and year ends: from 31 December
    // it gives day 0 of the next year, which adding 1 to tm_yday would miss.
    const std::tm tomorrow = localTime(now + 24 * 60 * kMinute);
    if (t.tm_year == tomorrow.tm_year && t.tm_yday == tomorrow.tm_yday) return CodeTexts::format("明日 %s", hm);
    char day[32];
    std::snprintf(day, sizeof day, "%d/%d %s", t.tm_mon + 1, t.tm_mday, hm);
    return day;
}

// Expects a time from 0 on. 125 has a rest of 5 and becomes 180; 120 stays 120.
int64_t roundedUpToMinute(int64_t when)
{
    const int64_t rest = when % kMinute;
    return rest == 0 ? when : when + (kMinute - rest);
}

}  // namespace

namespace ComingEvents {

std::vector<ComingEvent> at(int64_t now)
{
    using Kind = ComingEvent::Kind;
    std::vector<ComingEvent> events;
    // An end equal to `now` already counts as come.
    auto add = [&](Kind kind, int64_t end) {
        events.push_back({kind, end > now ? std::optional<int64_t>(end) : std::nullopt});
    };
    // The timer gives the seconds left, so adding `now` yields the end itself. With nothing left
    // the end equals `now` and the event is stored without a time.
    if (SaleClock::hasSale()) add(Kind::kSaleSoldOut, now + static_cast<int64_t>(SaleClock::getTimerSale(now)));
    if (ResearchClock::hasResearch())
        add(Kind::kResearchEnds, now + static_cast<int64_t>(ResearchClock::getTimerStudy(now)));
    // A worker is listed only while at work: once over, nothing waits for the player.
    if (PrivateUserDefault::getManageEmployeeSetTime() > 0 && PrivateUserDefault::getManageEmployeeSetLevel() >= 1 &&
        SaleClock::getTimeEmployeeComp() > now)
        add(Kind::kStaffLeaves, SaleClock::getTimeEmployeeComp());
    // Same rule as for the shop's worker: a start time, a level of at least 1 and an end still
    // ahead. Both workers therefore always carry a time in this list.
    if (PrivateUserDefault::getResearchWorkerSetTime() > 0 && PrivateUserDefault::getResearchWorkerSetLevel() >= 1 &&
        ResearchClock::getTimeResearchWorkerComp() > now)
        add(Kind::kAssistantLeaves, ResearchClock::getTimeResearchWorkerComp());
    // What has come first, then by time; equal times keep the order above.
    std::stable_sort(events.begin(), events.end(), [](const ComingEvent& a, const ComingEvent& b) {
        if (a.at.has_value() != b.at.has_value()) return !a.at.has_value();
        // Two events without a time must compare false both ways, as the sort needs a strict
        // order; the check also guards the dereference.
        return a.at.has_value() && *a.at < *b.at;
    });
    return events;
}

std::string describe(const ComingEvent& event, int64_t now)
{
    using Kind = ComingEvent::Kind;
    if (!event.at) {
        if (event.kind == Kind::kSaleSoldOut) return CodeTexts::shown(kSaleSoldOut);
        if (event.kind == Kind::kResearchEnds) return CodeTexts::shown(kResearchEnded);
    }
    // Rounding comes before the day is chosen, so an end at 23:59:30 tonight reads as tomorrow
    // 0:00.
    const std::string at = clockTime(roundedUpToMinute(event.at.value_or(now)), now);
    switch (event.kind) {
        case Kind::kSaleSoldOut:
            return CodeTexts::format("完売 %s", at.c_str());
        case Kind::kResearchEnds:
            return CodeTexts::format("研究完了 %s", at.c_str());
        case Kind::kStaffLeaves:
            return CodeTexts::format("店員帰宅 %s", at.c_str());
        case Kind::kAssistantLeaves:
            return CodeTexts::format("助手帰宅 %s", at.c_str());
    }
    return at;
}

std::string nothingUnderWay()
{
    return CodeTexts::shown(kNothingUnderWay);
}

}  // namespace ComingEvents

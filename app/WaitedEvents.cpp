/*
 * Keeps, for each source, the end it is awaited at, and turns the moment that end passes into one
 * notification. The frame update stores ends still to come and raises one when a later frame finds
 * it passed. Going to the background empties that store and passes the remaining delays to the
 * bridge; updates then do nothing until the return to the foreground cancels those notices.
 */
#include "app/WaitedEvents.h"

#include <climits>
#include <memory>

#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "save/SettingsStore.h"
#include "save/StaffStore.h"
#include "workplace/SaleClock.h"

namespace {
const char* const kSaleEndedText = CodeTexts::marked("ゆげみが売り切れました。お店で売上を回収しましょう。");
const char* const kStaffWentHomeText = CodeTexts::marked("店員が帰宅しました。また雇うと販売が早く進みます。");

std::unique_ptr<WaitedEvents>& sharedWatch()
{
    static std::unique_ptr<WaitedEvents> watch;
    return watch;
}
}  // namespace

// awaited_ takes its size from the member sources_, not from the parameter, which has been moved
// from by then; this needs sources_ to be declared first.
WaitedEvents::WaitedEvents(std::vector<Source> sources) : sources_(std::move(sources)), awaited_(sources_.size()) {}

WaitedEvents& WaitedEvents::shared()
{
    auto& watch = sharedWatch();
    if (!watch) watch = std::make_unique<WaitedEvents>(gameSources());
    return *watch;
}

void WaitedEvents::resetShared()
{
    sharedWatch().reset();
}

std::vector<WaitedEvents::Source> WaitedEvents::gameSources()
{
    return {
        {NativeInterface::kEventSaleEnded, kSaleEndedText,
         [](int64_t now) -> std::optional<int64_t> {
             if (!SaleClock::hasSale()) return std::nullopt;
             // The timer shows the projected end, the hired staff's whole saving included.
             return now + static_cast<int64_t>(SaleClock::getTimerSale(now));
         }},
        {NativeInterface::kEventStaffWentHome, kStaffWentHomeText,
         [](int64_t) -> std::optional<int64_t> {
             if (PrivateUserDefault::getManageEmployeeSetTime() <= 0 ||
                 PrivateUserDefault::getManageEmployeeSetLevel() < 1)
                 return std::nullopt;
             return SaleClock::getTimeEmployeeComp();
         }},
    };
}

void WaitedEvents::update(int64_t now)
{
    watching_ = true;
    if (handedOver_) return;
    for (size_t i = 0; i < sources_.size(); ++i) {
        // With an end of 1000, a frame at 990 stores it and the frame at 1000 raises it and clears
        // the entry, so the next frame stays silent. A source that returns nothing is cleared
        // without a notice.
        std::optional<int64_t> end = sources_[i].end(now);
        if (end && *end > now) {
            awaited_[i] = end;
            continue;
        }
        // Over now (or gone): raised only when it was awaited, so once and never for an event
        // that ended while nobody watched.
        bool raise = end && awaited_[i];
        awaited_[i].reset();
        if (raise && !lookedAt_ && PrivateUserDefault::getNotification())
            NativeInterface::notifyEvent(sources_[i].kind, CodeTexts::shown(sources_[i].text));
    }
}

void WaitedEvents::enterBackground(int64_t now)
{
    // Nothing is handed over before the first update, and a second call in a row changes nothing.
    if (!watching_ || handedOver_) return;
    handedOver_ = true;
    bool allowed = PrivateUserDefault::getNotification();
    for (size_t i = 0; i < sources_.size(); ++i) {
        std::optional<int64_t> end = sources_[i].end(now);
        // Cleared for every source, so an end that passes in the background is not raised again by
        // the first update after the return.
        awaited_[i].reset();
        if (!allowed || !end || *end <= now) continue;
        int64_t delay = *end - now;
        NativeInterface::scheduleEventNotice(sources_[i].kind, static_cast<int>(std::min<int64_t>(delay, INT_MAX)),
                                             CodeTexts::shown(sources_[i].text));
    }
}

void WaitedEvents::enterForeground()
{
    if (!handedOver_) return;
    handedOver_ = false;
    // What came due meanwhile was the activity's to show; the rest is awaited again from the
    // next frame on.
    NativeInterface::cancelEventNotices();
}

/*
 * Plays the game in a loop: look at the screen, choose one move, perform it through the link.
 * Dialogs are answered first; otherwise decide deals with the title, loading, open menus and
 * tutorial pauses before it asks the current task, or fetches a new one from the strategy. With no
 * task to be had, idle sleeps through a short wait or marks the visit as over, and run then sleeps
 * until the next visit and restarts the game. The loop ends at the goal, at the time limit, when
 * the link fails or when play is stuck.
 */
#include "autoplay/Autoplayer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "autoplay/Forecast.h"

namespace {

constexpr int kLoadingFrames = 12;
constexpr int kTitleFrames = 30;
// How long a running tutorial stage may show no balloon before the autoplayer goes on with
// its own play (a step may wait for the player to come to its screen).
constexpr int kTutorialGraceFrames = 48;
constexpr int kUnknownOverlayMoves = 40;
constexpr size_t kRecentMoves = 40;
constexpr int kFramesAfterSleep = 2;

}  // namespace

Autoplayer::Autoplayer(const AutoplayOptions& options, const GameBook& book, std::string savePath)
    : options_(options),
      book_(book),
      savePath_(std::move(savePath)),
      visits_(static_cast<double>(options.clockStart), options.visitsPerDay, options.patience,
              VisitPattern{options.irregular, options.seed, options.awayFromDay, options.awayDays}),
      strategy_(book, visits_, memory_, options.style),
      log_(book, static_cast<double>(options.clockStart))
{
}

// Keeps the last 40 lines even when not verbose, because stuck writes them into its report.
void Autoplayer::trace(const std::string& line)
{
    recent_.push_back(line);
    if (recent_.size() > kRecentMoves) recent_.pop_front();
    if (options_.verbose) std::cerr << line << "\n";
}

bool Autoplayer::finished(const Screen& s) const
{
    // An open overlay or a running tutorial stage puts the finish off, even with every recipe
    // owned.
    if (s.overlay() || s.stored("Yugemi_TutorialStage") != 0) return false;
    return log_.recipes() >= book_.itemCount() && s.stored("Yugemi_LevelStore_1") >= GameBook::kTopLevel;
}

// Compares a fingerprint of the stored values, the overlay and the controls with that of the
// previous look only. Two screens that alternate therefore count as progress; the limit on moves
// per visit is what stops such a loop.
bool Autoplayer::progressed(const Screen& s)
{
    std::ostringstream f;
    for (const auto& [k, v] : s.store().values()) f << k << '=' << v << ';';
    if (s.overlay()) f << s.overlay()->kind << s.overlay()->text;
    // Positions are rounded so that a tiny drift, such as 10.2 to 10.4, does not pass for
    // progress.
    for (const ScreenControl& c : s.controls())
        f << '|' << std::lround(c.x) << ',' << std::lround(c.y) << c.description;
    std::string now = f.str();
    const bool changed = now != lastFingerprint_;
    lastFingerprint_ = std::move(now);
    return changed;
}

Autoplayer::Result Autoplayer::run()
{
    GameLink::Setup setup{options_.program, options_.resources, savePath_, options_.clockStart, options_.seed};
    std::string error;
    if (!link_.start(setup, error)) return {Outcome::GameFailed, error};
    visitStarted_ = link_.clock();
    const double end = static_cast<double>(options_.clockStart) + options_.days * 86400;
    int unknownMoves = 0;
    for (;;) {
        Screen s;
        if (!link_.look(s)) return {Outcome::GameFailed, link_.failure()};
        // Observed before the end tests, so the last screen of the run is in the log too.
        log_.observe(s, visit_);
        if (s.main() && !s.loading() && finished(s)) {
            log_.visitEnded(s);
            log_.end(s.time());
            link_.finish();
            return {Outcome::Finished, "every recipe owned and the largest shop"};
        }
        if (s.time() >= end) {
            log_.visitEnded(s);
            log_.end(s.time());
            link_.finish();
            return {Outcome::OutOfTime, "the play time ran out"};
        }
        stillMoves_ = progressed(s) ? 0 : stillMoves_ + 1;
        if (stillMoves_ > kStuckMoves)
            return stuck(s, "nothing changed for " + std::to_string(kStuckMoves) + " moves, the last: " + lastWhy_);
        if (++visitMoves_ > kMovesPerVisit)
            return stuck(s, "the visit does not end: " + std::to_string(kMovesPerVisit) + " moves on it");

        leaveVisit_ = false;
        std::optional<Move> m;
        std::string purpose = "other";
        if (std::optional<DialogHandler::Answer> a =
                s.main() && !s.loading() ? dialogs_.answer(s, task_.get()) : std::nullopt) {
            // Counts answers to unknown overlays; only a known answer resets it, not a turn that
            // goes through decide. The 41st gives up.
            unknownMoves = a->unknown ? unknownMoves + 1 : 0;
            if (unknownMoves > kUnknownOverlayMoves) return stuck(s, a->move.why);
            m = a->move;
            // A tutorial balloon was answered, so the wait for the next one starts afresh.
            if (a->tutorial) tutorialWait_ = 0;
            purpose = a->tutorial ? "tutorial" : task_ ? task_->purpose() : "presents and dialogs";
        } else {
            m = decide(s);
            if (task_) purpose = task_->purpose();
        }
        if (leaveVisit_) {
            // The visit is over: away until the next one, then the game starts again.
            log_.visitEnded(s);
            // The time asked for is at least one second past the clock, so a visit that ran beyond
            // the next slot's time does not aim at the past.
            slot_ = visits_.visitFrom(std::max(visits_.visitTime(slot_ + 1), link_.clock() + 1));
            // Sleep takes whole seconds; rounding 10.2 up to 11 keeps the game from starting
            // before the visit is due.
            const double wait = std::ceil(visits_.visitTime(slot_) - link_.clock());
            trace("leave; back at visit " + std::to_string(visit_ + 1) + " in " +
                  std::to_string(static_cast<long long>(wait)) + " s");
            if (!link_.sleep(static_cast<long long>(wait)) || !link_.restart())
                return {Outcome::GameFailed, link_.failure()};
            ++visit_;
            visitStarted_ = link_.clock();
            log_.visitStarted(visitStarted_);
            visitMoves_ = 0;
            // The task is dropped with the visit, so the next one asks the strategy again.
            task_.reset();
            stillMoves_ = 0;
            continue;
        }
        // No move means a task has just ended or a sleep failed. The turn still counted towards
        // both limits above, so tasks that keep ending without effect cannot loop forever.
        if (!m) continue;
        // Matches the text idle gives its wait after a sleep; rewording it there would make the
        // unchanged screen count as stuck again.
        if (m->kind == Move::Kind::Wait && m->why.rfind("sleep", 0) == 0) stillMoves_ = 0;
        if (!perform(*m, purpose)) return {Outcome::GameFailed, link_.failure()};
    }
}

std::optional<Move> Autoplayer::decide(const Screen& s)
{
    if (s.onTitle()) {
        const ScreenNode* start = s.tree().findShown("title_taptostart.png");
        // This point is touched if freePoint leaves the two values alone.
        float x = 160, y = 175;
        s.freePoint(start, x, y);
        return Move::touch(x, y, "start the game", kTitleFrames);
    }
    if (!s.main() || s.loading()) return Move::wait(kLoadingFrames, "loading");
    if (const ScreenNode* menu = s.shellMenu()) {
        // Without a back button that can be pressed the menu is waited for; if it never changes,
        // the count of still moves ends the run.
        if (const ScreenNode* back = menu->findShown("tmp_btn_back.png"))
            if (const ScreenControl* c = s.controlAt(*back)) return Move::press(*c, "close " + menu->kind);
        return Move::wait(Move::kSettleFrames, "waiting for " + menu->kind);
    }
    // While a tutorial stage runs its balloons lead; between two of them the game may need a
    // moment (a chart that grows, a list that scrolls).
    if (s.stored("Yugemi_TutorialStage") != 0 && tutorialWait_ < kTutorialGraceFrames) {
        // Counted in frames, not turns. Once the grace is used up, normal play goes on until a
        // tutorial answer resets it.
        tutorialWait_ += Move::kSettleFrames;
        return Move::wait(Move::kSettleFrames, "tutorial: waiting for its next balloon");
    }
    if (!task_) {
        task_ = strategy_.next(s, slot_);
        if (!task_) return idle(s);
        taskName_ = task_->name();
        trace("task: " + taskName_);
    }
    Move m = task_->next(s);
    if (m.ends()) {
        trace(std::string(m.kind == Move::Kind::Done ? "done: " : "gave up: ") + task_->name() +
              (m.why.empty() ? "" : " (" + m.why + ")"));
        // Reports the name noted when the task was taken, so the strategy hears the name it was
        // traced under at the start.
        if (m.kind == Move::Kind::GiveUp) strategy_.gaveUp(taskName_);
        task_.reset();
        return std::nullopt;
    }
    return m;
}

std::optional<Move> Autoplayer::idle(const Screen& s)
{
    const double now = link_.clock();
    double next = -1;
    // Picks the nearest end still to come; -1 stands for none. With 40 s left on the sale and 25 s
    // on the research, next is 25 and the sleep lasts 26 s, the extra second putting the clock
    // past the end.
    for (double left : {Forecast::saleLeft(book_, s.store(), now), Forecast::researchLeft(book_, s.store(), now)})
        if (left > 0 && (next < 0 || left < next)) next = left;
    // The wait must also end within the longest visit, measured from the visit's start, or
    // repeated short waits could stretch it without limit.
    if (next > 0 && next <= options_.patience && now + next - visitStarted_ <= kLongestVisit) {
        const long long seconds = static_cast<long long>(std::ceil(next)) + 1;
        trace("sleep " + std::to_string(seconds) + " s: something ends soon");
        if (!link_.sleep(seconds)) return std::nullopt;
        return Move::wait(kFramesAfterSleep, "sleep until it ends");
    }
    // Set as a member because an empty return alone only means that there is no move this turn.
    leaveVisit_ = true;
    return std::nullopt;
}

bool Autoplayer::perform(const Move& m, const std::string& purpose)
{
    char line[200];
    // snprintf cuts the line to fit the buffer, so a long reason is shortened here, while lastWhy_
    // keeps it whole. The day is play time: 43200 s after the start prints as 0.50.
    std::snprintf(line, sizeof line, "[visit %lld, day %.2f] %s: %s", visit_,
                  (link_.clock() - static_cast<double>(options_.clockStart)) / 86400, purpose.c_str(), m.why.c_str());
    trace(line);
    lastWhy_ = m.why;
    switch (m.kind) {
        case Move::Kind::Touch:
            log_.countMove(purpose);
            return link_.touch(m.x, m.y, m.frames);
        case Move::Kind::Drag:
            log_.countMove(purpose);
            return link_.drag(m.x, m.y, m.x2, m.y2, 6, m.frames);
        // Waits are not counted as moves in the log.
        case Move::Kind::Wait:
            return link_.frames(m.frames);
        default:
            return true;
    }
}

Autoplayer::Result Autoplayer::stuck(const Screen& s, const std::string& why)
{
    const std::string dir = options_.reportDir;
    // The text comes first because it needs only what is already in memory; the tree and the
    // picture are asked of the running game, so both must come before the link is finished.
    std::ofstream out(dir + "/stuck.txt");
    char when[120];
    std::snprintf(when, sizeof when, "visit %lld, day %.3f of play", visit_,
                  (s.time() - static_cast<double>(options_.clockStart)) / 86400);
    out << "The autoplayer is stuck: " << why << "\n"
        << "When: " << when << "\n"
        << "Screen: " << s.summary() << "\n"
        << "Task: " << (task_ ? task_->name() : std::string("none")) << "\n"
        << "Tutorial stage running: " << s.stored("Yugemi_TutorialStage") << "\n"
        << "Pressable controls:\n";
    for (const ScreenControl& c : s.controls())
        out << "  " << c.x << " " << c.y << " " << c.kind << " \"" << c.description << "\"\n";
    out << "Last moves:\n";
    for (const std::string& line : recent_) out << "  " << line << "\n";
    std::vector<std::string> tree;
    // The tree is an extra: if the game no longer answers, the file is left out and the result is
    // still Stuck.
    if (link_.tree(tree)) {
        std::ofstream t(dir + "/stuck-tree.txt");
        for (const std::string& line : tree) t << line << "\n";
    }
    link_.shot(dir + "/stuck.png");
    link_.finish();
    return {Outcome::Stuck, why + " (" + s.summary() + "); see " + dir + "/stuck.txt"};
}

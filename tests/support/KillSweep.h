#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class GameProcess;

// Kills the real program (SIGKILL) at many moments of one player action and judges, each
// time, what the disk kept: the action wholly done or not done at all, never half.
class KillSweep {
public:
    using Store = std::map<std::string, std::string>;
    enum class Outcome { NotDone, Done, Broken };
    struct Verdict {
        Outcome outcome;
        std::string why;  // what is wrong, for Broken
    };
    // Judges the store a kill left (`after`) against the one before the action (`before`).
    using Check = std::function<Verdict(const Store& before, const Store& after)>;

    // Every run of the program starts its wall clock at `clock`.
    KillSweep(std::string binary, std::string folder, int64_t clock);
    void setClock(int64_t clock) { clock_ = clock; }

    // Plays `lines` on a fresh save; that save is where every kill of the sweep starts from.
    bool prepare(const std::string& lines);
    // Kill points beside the delays: before the action is sent, and once it has been played.
    static constexpr int kBeforeTheAction = -2;
    static constexpr int kAfterTheAction = -1;

    // For each delay: a copy of the prepared save, `resume` played to its end, `action` sent,
    // SIGKILL `delay` microseconds later (or at one of the two points above).
    // Fails the test for each broken outcome; returns how many kills found the action done.
    int run(const std::string& resume, const std::string& action, const std::vector<int>& delays, const Check& check);

    // Counts the writes and syncs of the save's files that `action` makes (after `resume`) in a
    // first run, then kills it right before each of them in turn, each time on a copy of the
    // prepared save. Fails the test for each broken outcome; returns how many kills found the
    // action done.
    int runAtEveryWriteAndSync(const std::string& resume, const std::string& action, const Check& check);

    // The usual kill points: before the action, from the moment it is sent to well after its
    // commit, and after it.
    static std::vector<int> spread();
    static int number(const Store& s, const std::string& key, int absent = 0);

private:
    // One kill on a copy of the prepared save: `resume` played, then `send` (which ends in the
    // kill, or `afterSend` does); the verdict on what the disk kept. True when it was done.
    bool killOnce(const std::string& resume, const std::string& send,
                  const std::function<void(GameProcess&)>& afterSend, const Check& check);

    std::string binary_, folder_;
    int64_t clock_;
    std::string prepared_;
};

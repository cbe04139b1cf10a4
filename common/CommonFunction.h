#pragma once

#include <string>
#include <vector>

#include "engine/core/RefCounted.h"

namespace engine {
class Animation;
class FiniteTimeAction;
}  // namespace engine

// One row of a fixed set table: five item numbers.
struct StructStar {
    int no[5];
};
// One entry of a fixed item list.
struct StructOnigiriNo {
    int no;
};

// Helpers every screen uses: sound that obeys the sound setting, layout constants, frame
// animations, random integers, the comma format, the new-day test, and the catalogue and
// star-rating rules.
class CommonFunction {
public:
    // --- sound ----------------------------------------------------------------------------
    static void myEffectPlayWithFile(const std::string& name);
    static void myBackgroundMusicPlayWithFile(const std::string& name, bool loop);
    // Sets the music volume (0..1) whatever the sound setting.
    static void myBackgroundMusicSetVolume(float volume);

    // --- layout ---------------------------------------------------------------------------
    static float getScaleRate() { return 1.0f; }
    static float getAdjustRate() { return 1.0f; }
    static float getValueOnScale(float x) { return x * getAdjustRate(); }
    // Height of the advertising band at the bottom of the screen.
    static float getAdHeight() { return 50.0f; }
    static float getButtonScale() { return 1.0f; }
    static bool isOrientationPortrait();

    // --- frame animations -----------------------------------------------------------------
    // The names format % i for i from `from` to `to`, counting down when from > to.
    static std::vector<std::string> frameNames(const std::string& format, int from, int to);
    // Animations of those frames (or of frames named in order), `delay` seconds each.
    static engine::Ptr<engine::Animation> createFrameAnimation(const std::string& format, int from, int to,
                                                               float delay);
    static engine::Ptr<engine::Animation> createFrameAnimation(const std::vector<std::string>& names, float delay);
    // The same, as an action that plays the animation once on a sprite.
    static engine::Ptr<engine::FiniteTimeAction> createFrameAnimate(const std::string& format, int from, int to,
                                                                    float delay);
    static engine::Ptr<engine::FiniteTimeAction> createFrameAnimate(const std::vector<std::string>& names, float delay);

    // --- numbers and time -----------------------------------------------------------------
    // low + (r mod (high - low + 1)) for a 32-bit random r; low when high < low.
    static int getRandInt(int low, int high);
    // 1234567 -> "1,234,567"; -1234 -> "-1,234".
    static std::string getFormatCommaString(int n);
    // True when today's local date differs from that of the daily reset time.
    static bool compDailyTime();
    // A strict ascending order of item numbers, for sorting.
    static bool sortIndexAsc(int a, int b) { return a < b; }

    // --- catalogue ------------------------------------------------------------------------
    // How many of the items 1..N the player owns.
    static int getPossessRecipeCount();
    // Coins that make a research of item `no` certain (or buy it).
    static int getUseCoinNumber(int no);
    // Seconds a research of item `no` takes.
    static int getStudyRecipeTime(int no);

    // --- star rating of a set -------------------------------------------------------------
    static int calcStar(const int* set);
    static int calcStar(int a, int b, int c, int d, int e);
    static int getSameNoCount(int star, const int* set);
    static bool checkContainList(const int* set, const StructOnigiriNo* list, int count, int need);
    static bool checkCompareSet(const int* set, const StructStar* table, int rows);
    static bool checkCompareRecommend(const int* set);
    static void getSortedArray(std::vector<int>& array);
    // The canonical key of five item numbers: sorted, "%03d" each, concatenated.
    static std::string setKey(const int* set);
};

/*
 * Gathers small helpers for sound, layout, random numbers, text, dates and frame animations. They
 * hold no state of their own: settings come from the save, and the clock, screen size and random
 * source from the Director. The animation helpers build on each other, as frameNames lists the
 * names, createFrameAnimation turns them into an Animation and createFrameAnimate wraps that in an
 * action.
 */
#include "common/CommonFunction.h"

#include <ctime>

#include "engine/action/SpriteActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "save/ObjectiveStore.h"
#include "save/SettingsStore.h"

void CommonFunction::myEffectPlayWithFile(const std::string& name)
{
    if (PrivateUserDefault::getSound()) engine::AudioEngine::shared().playEffect(name);
}

void CommonFunction::myBackgroundMusicPlayWithFile(const std::string& name, bool loop)
{
    // A request made while sound is off is dropped, so turning it on later needs a new call to
    // start the music.
    if (PrivateUserDefault::getSound()) engine::AudioEngine::shared().playMusic(name, loop);
}

void CommonFunction::myBackgroundMusicSetVolume(float volume)
{
    engine::AudioEngine::shared().setMusicVolume(volume);
}

bool CommonFunction::isOrientationPortrait()
{
    engine::Size s = engine::Director::instance().visibleSize();
    return s.width < s.height;
}

int CommonFunction::getRandInt(int low, int high)
{
    if (high < low) return low;
    uint32_t r = engine::Director::instance().random().next();
    // Both ends count, so 3..7 has span 5 and r = 13 gives 3 + 13 % 5 = 6. The full int range
    // spans 2^32, which needs the 64-bit type.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<int64_t>(r % span));
}

std::string CommonFunction::getFormatCommaString(int n)
{
    // Work on the magnitude as a 64-bit value so that the smallest int has a positive form.
    int64_t v = n;
    bool negative = v < 0;
    std::string digits = std::to_string(negative ? -v : v);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Going from the last digit, 1234567 gets a comma after three and after six digits:
        // "1,234,567". The sign is added after the loop, so -123 does not become "-,123".
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return negative ? "-" + out : out;
}

bool CommonFunction::compDailyTime()
{
    time_t now = static_cast<time_t>(engine::Director::instance().wallClock().now());
    time_t reset = static_cast<time_t>(PrivateUserDefault::getDailyResetTime());
    std::tm a{}, b{};
    localtime_r(&now, &a);
    localtime_r(&reset, &b);
    // Compares local calendar days, not elapsed time: 23:59 and 00:01 two minutes later differ.
    // Month and year are needed because the day of the month repeats.
    return a.tm_mday != b.tm_mday || a.tm_mon != b.tm_mon || a.tm_year != b.tm_year;
}

std::vector<std::string> CommonFunction::frameNames(const std::string& format, int from, int to)
{
    std::vector<std::string> names;
    int step = from <= to ? 1 : -1;
    for (int i = from;; i += step) {
        char buf[256];
        std::snprintf(buf, sizeof buf, format.c_str(), i);
        names.emplace_back(buf);
        // Tested after the name is added, so equal ends give one name and a descending 3..1 gives
        // 3, 2, 1.
        if (i == to) break;
    }
    return names;
}

engine::Ptr<engine::Animation> CommonFunction::createFrameAnimation(const std::string& format, int from, int to,
                                                                    float delay)
{
    return createFrameAnimation(frameNames(format, from, to), delay);
}

engine::Ptr<engine::Animation> CommonFunction::createFrameAnimation(const std::vector<std::string>& names, float delay)
{
    return engine::Animation::createWithFrameNames(names, delay);
}

engine::Ptr<engine::FiniteTimeAction> CommonFunction::createFrameAnimate(const std::string& format, int from, int to,
                                                                         float delay)
{
    return engine::Animate::create(createFrameAnimation(format, from, to, delay));
}

engine::Ptr<engine::FiniteTimeAction> CommonFunction::createFrameAnimate(const std::vector<std::string>& names,
                                                                         float delay)
{
    return engine::Animate::create(createFrameAnimation(names, delay));
}

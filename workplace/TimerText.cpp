/*
 * Splits a time into whole hours, minutes and seconds, dropping the fraction: 3725.9 gives
 * 01:02:05.
 */
#include "workplace/TimerText.h"

#include <cstdio>

std::string timerText(float seconds)
{
    const int h = static_cast<int>(seconds / 3600);
    const int m = static_cast<int>((seconds - 3600.0f * h) / 60);
    const int s = static_cast<int>(seconds - 3600.0f * h - 60.0f * m);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

#pragma once

#include <string>

// "%02d:%02d:%02d" of the whole hours, minutes and seconds of `seconds`: the text of the shop's
// sale and staff timers.
std::string timerText(float seconds);

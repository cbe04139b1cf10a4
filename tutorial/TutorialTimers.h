#pragma once

#include <cstdint>

// The opening shortens its first sale and its first research: the stored start and planned end
// move together, so the process keeps its length and ends a few seconds from now.
namespace TutorialTimers {

// Moves the stored sale so that it ends TutorialScript::kShortenedSeconds after `now`. Nothing
// happens without a sale or when it would end sooner anyway.
void shortenSale(int64_t now);
// The same for the stored research.
void shortenResearch(int64_t now);

}  // namespace TutorialTimers

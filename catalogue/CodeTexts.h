#pragma once

#include <string>

#include "engine/core/Value.h"

// The texts written in the game's code (the tutorial's balloons), in the run's language. Their
// English forms are in ENGLISH.plist under TEXTS, keyed by the Japanese text as the code has it:
//   TEXTS / "売り上げを回収してみなね" = "Now collect your takings."
namespace CodeTexts {

constexpr const char* kTextsKey = "TEXTS";

// The text as the player reads it: its English form in English (the Japanese when it has
// none, which the start-up check refuses), the text itself in Japanese.
std::string shown(const char* japanese);

// The English forms of the code's texts (TEXTS), read through the game's resource search.
const engine::Value& englishTexts();

}  // namespace CodeTexts

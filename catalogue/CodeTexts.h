#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"

// The texts written in the game's code (balloons, dialogs, notices, units), in the run's
// language. Their English forms are in ENGLISH.plist under TEXTS, keyed by the Japanese text as
// the code has it:
//   TEXTS / "売り上げを回収してみなね" = "Now collect your takings."
// Every text the player reads goes through shown, format or marked with its Japanese written
// out as one literal: the build collects them from the sources (cmake/CollectCodeTexts.cmake),
// and the start-up check refuses a text without its English form. A text is looked up when it
// is shown, never kept translated, so the title's language switch reaches every screen.
namespace CodeTexts {

constexpr const char* kTextsKey = "TEXTS";

// The text as the player reads it: its English form in English (the Japanese when it has
// none, which the start-up check refuses), the text itself in Japanese.
std::string shown(const char* japanese);

// A text with printf placeholders, shown in the run's language and filled in. An English form
// whose placeholders differ from the Japanese ones is not used (the start-up check names it).
std::string format(const char* japanese, ...) __attribute__((format(printf, 1, 2)));

// Marks a text for the build's list where it is written into a table and shown later through
// shown or format (a department's effect, a dialog's title kept in a constant).
constexpr const char* marked(const char* japanese)
{
    return japanese;
}

// How an amount's digits are written: grouped by thousands, or (in Japanese only) as plain
// digits where the Japanese screens have always shown them so ("賃金：1500両"). English always
// groups them.
enum class Digits { kGrouped, kPlainInJapanese };

// Money as every counter and dialog shows it: "1,200両", in English "1,200 ryō".
std::string money(int64_t amount, Digits digits = Digits::kGrouped);
// Coins: "5枚", in English "5 coins" and "1 coin".
std::string coins(int64_t amount, Digits digits = Digits::kGrouped);
// A number grouped by thousands: "1,200".
std::string grouped(int64_t amount);

// The English forms of the code's texts (TEXTS), read through the game's resource search.
const engine::Value& englishTexts();

// Every text the code shows, as the build collected it from the sources.
const std::vector<const char*>& all();

// One problem a line for every text of the code (`texts`: the game's list) without an English
// form in `english` (the English file's TEXTS), naming the text.
std::vector<std::string> missingEnglish(const std::vector<const char*>& texts, const engine::Value& english);

}  // namespace CodeTexts

#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

// The English texts beside the Japanese tables. ENGLISH.plist holds one dictionary per table
// file ("ONIGIRI.plist", ...) shaped like that file's own tree, with only its texts:
//   ONIGIRI.plist / ONIGIRI / 2 / NAME = "Daikon"
// A text is any string of a table that holds a character beyond ASCII (numbers and keys never
// do), so every Japanese text of every table must have its English form there.
namespace Translation {

constexpr const char* kEnglishFile = "ENGLISH.plist";

// Whether `value` is one of the texts the English file translates.
bool isText(const engine::Value& value);

// `table` with each of its texts replaced by the one at the same place in `english` (the
// English file's dictionary for that table); a text without one stays as it is.
engine::Value overlay(const engine::Value& table, const engine::Value& english);

// Every problem of `english` for `table`, one line each naming the place ("ONIGIRI/37/NAME"):
// a text without its English form, an English form for nothing, or one whose placeholders
// (%d, %s, ...) or line breaks differ from the Japanese.
std::vector<std::string> check(const engine::Value& table, const engine::Value& english);

// Every problem of the code's texts' English forms (`texts`: English keyed by the Japanese),
// one line each naming the Japanese: placeholders or line breaks that differ, or an empty one.
std::vector<std::string> checkTexts(const engine::Value& texts);

// The placeholders of a format text in their order ("%d", "%s", "%%", ...).
std::vector<std::string> placeholders(const std::string& text);

}  // namespace Translation

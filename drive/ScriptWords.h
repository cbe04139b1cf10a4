#pragma once

#include <string>

// The quoting of the game's script output, read back: texts are printed in double quotes with
// a line break written `\n` and `"` and `\` escaped by a backslash.
namespace ScriptWords {

std::string unescape(const std::string& text);
// Strips the quotes around a printed text and unescapes it; the text as it is when unquoted.
std::string unquote(const std::string& text);

}  // namespace ScriptWords

#pragma once

#include <string>
#include <vector>

namespace engine {

// The small text conventions shared by the driver and the script runner.
class ScriptText {
public:
    // One word of a script line and where it ends in the line (a byte offset).
    struct Word {
        std::string text;  // as written, quotes included
        size_t end = 0;
    };

    // Splits text into words at blanks; a double-quoted stretch (with \" and \\ inside) stays
    // in one word. False with `error` when a quote is left open.
    static bool splitWords(const std::string& text, std::vector<Word>& words, std::string& error);
    // `\n` becomes a line break, `\\` a backslash and `\"` a quote; other text stays as it is.
    static std::string unescape(const std::string& text);
    // The reverse of unescape, for texts printed between double quotes.
    static std::string quote(const std::string& text);
    // A design-point figure: at most two decimals, no trailing zeros, never "-0".
    static std::string formatNumber(float value);
    // Strict whole-text parsers; false on anything but a number in range.
    static bool parseInt(const std::string& text, long long& value);
    static bool parseFloat(const std::string& text, double& value);
    static std::string trim(const std::string& text);
};

}  // namespace engine

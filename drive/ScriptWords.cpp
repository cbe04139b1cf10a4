/*
 * Reads printed texts back in one pass from left to right, taking an escape pair as a unit so that
 * its second character cannot start another escape.
 */
#include "drive/ScriptWords.h"

namespace ScriptWords {

std::string unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before some other character, is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char n = text[i + 1];
            if (n == 'n' || n == '\\' || n == '"') {
                out += n == 'n' ? '\n' : n;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string unquote(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return unescape(text.substr(1, text.size() - 2));
    return text;
}

}  // namespace ScriptWords

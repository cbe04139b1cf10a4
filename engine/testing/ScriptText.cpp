/*
 * Cuts script lines into words and converts text and numbers to and from their printed form,
 * keeping no state between calls. splitWords leaves quotes and backslashes in the words, so plain
 * text still needs its outer quotes taken off and then unescape. The number parsers set their
 * result only on success.
 */
#include "engine/testing/ScriptText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

bool ScriptText::splitWords(const std::string& text, std::vector<Word>& words, std::string& error)
{
    words.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        size_t start = i;
        bool quoted = false;
        while (i < text.size() && (quoted || !isBlank(text[i]))) {
            // A backslash hides the next character only inside quotes. Quotes may open or close
            // anywhere in a word: `say "a b"c` gives `say`, ending at 3, and `"a b"c`, ending at
            // 10.
            if (quoted && text[i] == '\\' && i + 1 < text.size()) {
                i += 2;
                continue;
            }
            if (text[i] == '"') quoted = !quoted;
            ++i;
        }
        if (quoted) {
            error = "unterminated quote in: " + text.substr(start);
            return false;
        }
        words.push_back({text.substr(start, i - start), i});
    }
    return true;
}

std::string ScriptText::unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before any other character, is copied as it stands, so
        // `\t` stays two characters.
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            if (n == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (n == '\\' || n == '"') {
                out += n;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string ScriptText::quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else
            out += c;
    }
    return out + "\"";
}

std::string ScriptText::formatNumber(float value)
{
    double v = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (v == 0 || !std::isfinite(v)) v = 0;  // also turns -0 into 0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the stripping above, so 100 goes from `100.00` to `100.` and keeps its own
    // zeros.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

bool ScriptText::parseInt(const std::string& text, long long& value)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so `12x` leaves `end` short and is
    // refused; leading blanks are skipped and pass.
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    value = v;
    return true;
}

bool ScriptText::parseFloat(const std::string& text, double& value)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod reads `inf` and `nan` without an error, hence the isfinite test.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

std::string ScriptText::trim(const std::string& text)
{
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

}  // namespace engine

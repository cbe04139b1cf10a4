/*
 * Turns manifest text into a list of entries and a list of error messages. readFile loads a whole
 * file and hands its text to parse, which takes it line by line, splits each line at blanks and
 * runs the checks in a fixed order. The first check that fails adds one message and drops the
 * line, and parsing goes on with the next, so one run reports every bad line. An entry is stored
 * only after the last check.
 */
#include "tools/common/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

std::string decodeBreaks(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Leaves out untouched on failure. Signs and decimal points are refused, and the limit of five
// digits keeps std::stoi at 99999 or less, so it cannot throw.
bool parseSize(const std::string& text, int& out)
{
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoi(text);
    return true;
}

// Separates a caption from its English form.
constexpr const char* kEnglishMark = " | ";

}  // namespace

bool Manifest::hasJapaneseWords(const std::string& text)
{
    // Kana and kanji are all three bytes long in UTF-8.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Only a lead byte of the form 1110xxxx passes. Continuation bytes start with 10, so
        // stepping one byte at a time never decodes from the middle of a character.
        if ((c & 0xF0) != 0xE0) continue;
        // For example, the bytes E3 81 82 give 0x3000 + 0x40 + 0x02 = 0x3042, which is あ.
        char32_t cp = char32_t(c & 0x0F) << 12 | char32_t(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6 |
                      (static_cast<unsigned char>(text[i + 2]) & 0x3F);
        // The middle dot 0x30FB lies within the kana range but is punctuation, so it alone does
        // not make a text Japanese.
        bool kana = cp >= 0x3041 && cp <= 0x30FF && cp != 0x30FB;
        bool kanji = (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF);
        if (kana || kanji) return true;
    }
    return false;
}

bool Manifest::isKnownKind(const std::string& kind)
{
    static const std::set<std::string> kinds = {"frame", "picture", "particle", "font", "sound", "music"};
    return kinds.count(kind) > 0;
}

ManifestResult Manifest::parse(const std::string& text, const std::string& fileName)
{
    ManifestResult result;
    std::set<std::string> seen;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        auto fail = [&](const std::string& what) {
            result.errors.push_back(fileName + ":" + std::to_string(number) + ": " + what);
        };
        std::istringstream fields(line);
        AssetEntry entry;
        entry.line = number;
        std::string width, height, role;
        // Extraction fails when any of the six fields is missing, so an unused one still needs a
        // placeholder.
        if (!(fields >> entry.kind >> entry.name >> width >> height >> entry.sheet >> role)) {
            fail("expected KIND NAME WIDTH HEIGHT SHEET ROLE [CAPTION]");
            continue;
        }
        if (!isKnownKind(entry.kind)) {
            fail("unknown kind \"" + entry.kind + "\"");
            continue;
        }
        if (!parseSize(width, entry.width) || !parseSize(height, entry.height)) {
            fail("size must be two whole numbers of points");
            continue;
        }
        if (entry.name.find("..") != std::string::npos || entry.name.front() == '/') {
            fail("name must stay inside the resource folder");
            continue;
        }
        bool isFrame = entry.kind == "frame";
        // True in both wrong cases: a frame whose sheet is "-", and another kind that names a
        // sheet.
        if (isFrame == (entry.sheet == "-")) {
            fail(isFrame ? "a frame needs its sheet" : "only frames belong to a sheet (write -)");
            continue;
        }
        if ((isFrame || entry.kind == "picture") && (entry.width == 0 || entry.height == 0)) {
            fail("a picture needs a size");
            continue;
        }
        size_t colon = role.find(':');
        // Only the first colon splits: "button:red" gives "button" and "red". Without a colon,
        // substr takes the whole field and param stays empty.
        entry.role = role.substr(0, colon);
        if (colon != std::string::npos) entry.param = role.substr(colon + 1);
        std::string rest;
        std::getline(fields, rest);
        size_t start = rest.find_first_not_of(" \t");
        std::string caption = start == std::string::npos ? "" : rest.substr(start);
        size_t mark = caption.find(kEnglishMark);
        if (mark != std::string::npos) {
            // The English part is taken before the erase, while mark still points into the full
            // caption.
            entry.english = decodeBreaks(caption.substr(mark + std::string(kEnglishMark).size()));
            caption.erase(mark);
        }
        entry.caption = decodeBreaks(caption);
        bool picture = isFrame || entry.kind == "picture";
        if (mark != std::string::npos && (!picture || entry.caption.empty() || entry.english.empty())) {
            fail("an English caption (after \" | \") needs a picture's caption before it and a text after it");
            continue;
        }
        if (picture && entry.english.empty() && hasJapaneseWords(entry.caption)) {
            fail("the caption \"" + caption + "\" carries Japanese words: write its English after \" | \"");
            continue;
        }
        // The name is recorded only once every other check has passed, so a refused line does not
        // block a later correct one.
        if (!seen.insert(entry.name).second) {
            fail("\"" + entry.name + "\" is listed twice");
            continue;
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

ManifestResult Manifest::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ManifestResult result;
        result.errors.push_back(path + ": cannot be read");
        return result;
    }
    std::ostringstream text;
    // An empty file leaves text empty, which parses to no entries and no errors.
    text << in.rdbuf();
    // Without a slash, npos + 1 wraps to 0 and the whole path serves as the name in messages.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return parse(text.str(), name);
}

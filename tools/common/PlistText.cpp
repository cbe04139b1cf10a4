/*
 * Builds a property list as text. The add calls append finished XML to one string in the order
 * they are made, and text() puts the header and the closing tags around it. Since text() leaves
 * that string unchanged, a list can be written out and then extended.
 */
#include "tools/common/PlistText.h"

#include <cstdio>
#include <fstream>

// Goes through the input once, so the ampersands it writes are not escaped again. The bytes of
// UTF-8 characters beyond ASCII match none of the cases and pass through unchanged.
std::string PlistText::escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Keys are not compared with earlier ones, so adding the same key twice writes it twice.
void PlistText::add(const std::string& key, const std::string& value)
{
    body_ += "  <key>" + escape(key) + "</key>\n  <string>" + escape(value) + "</string>\n";
}

void PlistText::addDictionary(const std::string& key, const Pairs& entries)
{
    body_ += "  <key>" + escape(key) + "</key>\n  <dict>\n";
    for (const auto& [k, v] : entries)
        body_ += "    <key>" + escape(k) + "</key>\n    <string>" + escape(v) + "</string>\n";
    body_ += "  </dict>\n";
}

std::string PlistText::text() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body_ +
           "</dict>\n</plist>\n";
}

bool PlistText::save(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text();
    // A file that could not be opened is caught here as well, because the stream is then already
    // in a failed state. The folder has to exist beforehand.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

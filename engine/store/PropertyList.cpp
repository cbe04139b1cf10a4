/*
 * Turns XML property lists into Value trees and writes such trees back as XML. Parsing goes
 * through stages that each may end it with a placed error: a UTF-8 check of the whole text, the
 * pugixml parse, the unwrapping of <plist>, and a recursive walk by Reader. Reader keeps the first
 * error it meets, and its callers test that error after each step, because an empty Value alone
 * does not show a failure. Reading from a path only loads the bytes and hands them to the same
 * parse. Writing puts every scalar in a <string>, so an <integer> that was read comes out as a
 * <string> with the same digits.
 */
#include "engine/store/PropertyList.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

// Deeper nesting than any table of ours; refused so that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 256;

// Line and column (in characters, counting UTF-8 sequences as one) of a byte offset.
std::string where(const std::string& text, ptrdiff_t offset)
{
    int line = 1, column = 1;
    ptrdiff_t end = std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    for (ptrdiff_t i = 0; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            // Continuation bytes (10xxxxxx) do not get here, so a two-byte letter moves the column
            // by one.
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first byte that does not belong to well-formed UTF-8 (overlong forms,
// surrogates and code points above U+10FFFF included), or npos when all of it is.
size_t firstNonUtf8(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    // Each round either steps over one complete sequence or returns the offset where the bad one
    // starts.
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // Only the second byte ever has a narrower range. For E0 80 80 the lower bound becomes A0,
        // so the 80 is refused although it is a continuation byte.
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;   // overlong
            if (c == 0xED) high = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;   // overlong
            if (c == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            // Reached by a continuation byte with no lead byte before it, by C0 and C1, and by F5
            // to FF.
            return i;
        }
        // The length is tested first, so a sequence cut off by the end of the text is refused
        // before its missing bytes are read.
        if (i + length > n || p[i + 1] < low || p[i + 1] > high) return i;
        for (size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::string::npos;
}

std::string trimmed(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Accepts an optional sign and at least one digit. There is no limit on size, as the number stays
// text here. An empty string and a lone "+" both fail the size test, with i at 0 and 1.
bool isInteger(const std::string& s)
{
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool isReal(const std::string& s)
{
    // Needed because strtod takes nothing from an empty string, and the end pointer would then
    // match the end of the text.
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    // The whole text must be consumed: for "0.5x" strtod stops at the x, so it is no number.
    return end == s.c_str() + s.size();
}

// Holds references to the text and its name, so both must outlive the reader. Once `error` is set,
// the methods return early and their results mean nothing.
struct Reader {
    const std::string& text;
    const std::string& name;
    std::string error;

    // Records the first error, placed at the node's "<" (or at the first visible character of a text).
    void fail(const pugi::xml_node& node, const std::string& what)
    {
        // The error found first is the one nearest the cause; what the outer levels might add is
        // dropped.
        if (!error.empty()) return;
        ptrdiff_t offset = node.offset_debug();
        // pugixml gives the offset of an element's name, one character after its "<".
        if (offset > 0 && node.type() == pugi::node_element) --offset;
        if (offset >= 0 && node.type() == pugi::node_pcdata) {
            // strchr also finds the terminating zero of its list, so a zero byte in the text has
            // to be excluded separately.
            while (offset < static_cast<ptrdiff_t>(text.size()) && std::strchr(" \t\r\n", text[offset]) &&
                   text[offset] != '\0') {
                ++offset;
            }
        }
        // A negative offset means that pugixml cannot place the node; the message then has no line
        // and column.
        error = name + ": " + (offset >= 0 ? where(text, offset) + ": " : "") + what;
    }

    // The text of a scalar element, or an error when it holds elements instead of text.
    bool scalarText(const pugi::xml_node& node, std::string& out)
    {
        // The text may come in several nodes: a<![CDATA[<b>]]>c arrives as three and is joined to
        // "a<b>c".
        out.clear();
        for (auto child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                fail(child, "<" + std::string(child.name()) + "> inside <" + node.name() + ">");
                return false;
            }
        }
        // A character reference can still name something that is no character (a surrogate).
        if (firstNonUtf8(out) != std::string::npos) {
            fail(node, "<" + std::string(node.name()) + "> refers to a character that is not Unicode text");
            return false;
        }
        return true;
    }

    // Text directly inside a <dict> or <array> is a value without its element.
    bool strayText(const pugi::xml_node& child, const pugi::xml_node& parent)
    {
        // A result of true means that the error has been recorded and the caller must stop.
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) return false;
        fail(child,
             "text \"" + trimmed(child.value()).substr(0, 40) + "\" outside any element in <" + parent.name() + ">");
        return true;
    }

    Value read(const pugi::xml_node& node, int depth)
    {
        // The top value has depth 0 and each <array> or <dict> adds one, so depth 256 is still
        // read and 257 is refused.
        if (depth > kMaxDepth) {
            fail(node, "nesting too deep");
            return {};
        }
        std::string tag = node.name();
        if (tag == "string" || tag == "date" || tag == "data") {
            std::string s;
            // Strings keep their surrounding spaces; only the numbers below are trimmed.
            if (!scalarText(node, s)) return {};
            return Value(std::move(s));
        }
        if (tag == "integer" || tag == "real") {
            std::string s;
            if (!scalarText(node, s)) return {};
            s = trimmed(s);
            // The check does not convert anything: " 007 " is stored as "007".
            if (tag == "integer" ? !isInteger(s) : !isReal(s)) {
                fail(node, "<" + tag + "> holds \"" + s.substr(0, 40) + "\", which is not " +
                               (tag == "integer" ? "an integer" : "a number"));
                return {};
            }
            return Value(std::move(s));
        }
        if (tag == "true" || tag == "false") {
            // Whitespace alone is no child, as the parser drops it, so <true> </true> is accepted
            // as well.
            if (node.first_child()) {
                fail(node, "<" + tag + "/> must be empty");
                return {};
            }
            return Value(tag);
        }
        if (tag == "array") {
            Value::Array items;
            for (auto child : node.children()) {
                if (strayText(child, node)) return {};
                if (child.type() != pugi::node_element) continue;
                items.push_back(read(child, depth + 1));
                // Tested after each item, since a failed read also returns a Value; the array is
                // given up as a whole.
                if (!error.empty()) return {};
            }
            return Value(std::move(items));
        }
        if (tag == "dict") {
            Value::Dictionary dict;
            std::string key;
            // Set while a key waits for its value and null otherwise. For
            // <key>a</key><string>1</string>, the key sets it, then the string is stored under "a"
            // and clears it. A nested <dict> has its own, as it is read by another call.
            pugi::xml_node keyNode;
            for (auto child : node.children()) {
                if (strayText(child, node)) return {};
                if (child.type() != pugi::node_element) continue;
                if (std::string(child.name()) == "key") {
                    // Must come before scalarText below, which overwrites `key`: the message has
                    // to name the earlier key, the one left without a value.
                    if (keyNode) {
                        fail(keyNode, "key \"" + key + "\" has no value");
                        return {};
                    }
                    if (!scalarText(child, key)) return {};
                    // Refused here because a second emplace would not replace the first value, and
                    // the later one would be lost silently.
                    if (dict.count(key)) {
                        fail(child, "key \"" + key + "\" appears twice in the same <dict>");
                        return {};
                    }
                    keyNode = child;
                    continue;
                }
                if (!keyNode) {
                    fail(child, "<" + std::string(child.name()) + "> without a <key> in a dictionary");
                    return {};
                }
                Value v = read(child, depth + 1);
                if (!error.empty()) return {};
                dict.emplace(key, std::move(v));
                keyNode = pugi::xml_node();
            }
            // Catches a key that is the last element of its dictionary, which the loop cannot
            // notice.
            if (keyNode) {
                fail(keyNode, "key \"" + key + "\" has no value");
                return {};
            }
            return Value(std::move(dict));
        }
        // Also reached by a <key> outside a dictionary and by a <plist> inside another value.
        fail(node, "unknown element <" + tag + ">");
        return {};
    }
};

void writeValue(std::ostringstream& out, const Value& v, int indent)
{
    std::string pad(indent, '\t');
    // Works on one source character at a time, so the "&" of an entity it has just written is not
    // escaped again.
    auto escape = [](const std::string& s) {
        std::string r;
        for (char c : s) {
            if (c == '&')
                r += "&amp;";
            else if (c == '<')
                r += "&lt;";
            else if (c == '>')
                r += "&gt;";
            else if (c == '\r')
                r += "&#13;";  // a bare CR would come back as a line feed
            else
                r += c;
        }
        return r;
    };
    if (v.isDictionary()) {
        out << pad << "<dict>\n";
        for (auto& [k, child] : v.asDictionary()) {
            out << pad << "\t<key>" << escape(k) << "</key>\n";
            writeValue(out, child, indent + 1);
        }
        out << pad << "</dict>\n";
    } else if (v.isArray()) {
        out << pad << "<array>\n";
        for (auto& child : v.asArray()) writeValue(out, child, indent + 1);
        out << pad << "</array>\n";
    } else {
        out << pad << "<string>" << escape(v.asString()) << "</string>\n";
    }
}

}  // namespace

PropertyListResult PropertyList::parse(const std::string& xml, const std::string& name)
{
    PropertyListResult result;
    // Every text of a table is shown or compared as UTF-8; other bytes would show as garbage.
    if (size_t bad = firstNonUtf8(xml); bad != std::string::npos) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(xml[bad]));
        result.error = name + ": " + where(xml, static_cast<ptrdiff_t>(bad)) + ": the byte " + byte +
                       " is not UTF-8 (the tables must be saved as UTF-8)";
        return result;
    }
    pugi::xml_document doc;
    // Naming the encoding stops pugixml from guessing another one, and since nothing is converted,
    // its offsets fit `xml`. The default options drop text made only of whitespace, so the
    // indentation between elements is not taken for stray text.
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        std::string what = parsed.description();
        // The parser reports a missing end tag as a mismatch at the end of the text.
        if (parsed.status == pugi::status_end_element_mismatch &&
            xml.find_first_not_of(" \t\r\n", static_cast<size_t>(parsed.offset)) == std::string::npos) {
            what = "the file ends before every element is closed";
        }
        result.error = name + ": " + where(xml, parsed.offset) + ": " + what;
        return result;
    }
    Reader reader{xml, name, {}};
    pugi::xml_node top = doc.document_element();
    // The wrapper is optional: with another root element, such as a bare <dict>, that element is
    // read as the value.
    if (std::string(top.name()) == "plist") {
        pugi::xml_node plist = top;
        top = pugi::xml_node();
        for (auto child : plist.children()) {
            if (reader.strayText(child, plist)) break;
            if (child.type() != pugi::node_element) continue;
            // `top` was cleared above, so a value in it here means that an earlier child already
            // filled it.
            if (top) {
                reader.fail(child, "more than one value in <plist>");
                break;
            }
            top = child;
        }
        if (!reader.error.empty()) {
            result.error = reader.error;
            return result;
        }
        if (!top) {
            // Steps back from the element's name to its "<", as Reader::fail does.
            result.error = name + ": " + where(xml, plist.offset_debug() - 1) + ": <plist> holds no value";
            return result;
        }
    }
    result.value = reader.read(top, 0);
    result.error = reader.error;
    // Drops whatever the walk returned, so that a failed result carries only its error.
    if (!result.ok()) result.value = Value();
    return result;
}

PropertyListResult PropertyList::readFile(const std::string& path)
{
    std::error_code ec;
    // Asked first because some systems let a folder be opened as a stream and fail only when it is
    // read. A missing path is no folder and gets its message from the open below.
    if (std::filesystem::is_directory(path, ec)) return {Value(), path + ": is a folder, not a property list"};
    // Binary mode keeps the bytes as they are in the file, so that offsets and line ends are not
    // altered on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Value(), path + ": cannot be read (" + std::strerror(errno) + ")"};
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return {Value(), path + ": cannot be read"};
    return parse(ss.str(), path);
}

std::string PropertyList::write(const Value& value)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, value, 0);
    out << "</plist>\n";
    return out.str();
}

}  // namespace engine

/*
 * Merges English texts into a Japanese table and reports where the two do not fit. overlay and
 * walk go down both trees together by key or index, with the table's shape leading. check starts
 * walk at the root, and walk hands each text to compareText, which checkTexts also uses for the
 * flat list of the code's texts. Problems are gathered in one vector passed down by reference, so
 * one bad entry does not stop the rest from being checked.
 */
#include "catalogue/Translation.h"

#include <algorithm>
#include <cctype>

namespace Translation {

using engine::Value;

namespace {

std::string shown(const std::string& s)
{
    constexpr size_t kShown = 40;
    if (s.size() <= kShown) return "\"" + s + "\"";
    // Counts bytes. With three-byte characters, byte 40 lies inside the fourteenth, so the cut
    // moves back to 39 and thirteen whole characters are shown.
    size_t cut = kShown;
    // Never in the middle of a character.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + s.substr(0, cut) + "...\"";
}

std::string join(const std::string& place, const std::string& key)
{
    return place.empty() ? key : place + "/" + key;
}

void compareText(const std::string& place, const std::string& japanese, const Value& english,
                 std::vector<std::string>& out)
{
    if (english.isNull()) {
        out.push_back(place + ": no English text for " + shown(japanese));
        return;
    }
    if (!english.isString() || english.asString().empty()) {
        out.push_back(place + ": the English text must be a non-empty string");
        return;
    }
    const std::string& text = english.asString();
    // The lists are compared in order, so "%s %d" against "%d %s" is a problem even though both
    // hold the same two.
    if (placeholders(text) != placeholders(japanese))
        out.push_back(place + ": the English text " + shown(text) + " has other placeholders than " + shown(japanese));
    if (std::count(text.begin(), text.end(), '\n') != std::count(japanese.begin(), japanese.end(), '\n'))
        out.push_back(place + ": the English text " + shown(text) + " has another number of line breaks than " +
                      shown(japanese));
}

void walk(const std::string& place, const Value& table, const Value& english, std::vector<std::string>& out)
{
    if (table.isDictionary()) {
        // Where the English side has another shape, null is passed down, so each text below is
        // reported as missing.
        for (const auto& [key, child] : table.asDictionary())
            walk(join(place, key), child, english.isDictionary() ? english[key] : Value::null(), out);
        if (english.isDictionary())
            for (const auto& [key, child] : english.asDictionary())
                if (!table.contains(key)) out.push_back(join(place, key) + ": English text for nothing in the table");
    } else if (table.isArray()) {
        const bool translated = english.isArray();
        for (size_t i = 0; i < table.size(); ++i)
            walk(join(place, std::to_string(i)), table.at(i),
                 translated && i < english.size() ? english.at(i) : Value::null(), out);
    } else if (isText(table)) {
        compareText(place, table.asString(), english, out);
    } else if (!english.isNull()) {
        out.push_back(place + ": English text for a value that is not a text");
    }
}

}  // namespace

bool isText(const Value& value)
{
    if (!value.isString()) return false;
    const std::string s = value.asString();
    // The cast is needed because char may be signed, and a UTF-8 byte such as 0xE3 would then be
    // negative and fail the test.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

Value overlay(const Value& table, const Value& english)
{
    if (english.isNull()) return table;
    if (table.isDictionary() && english.isDictionary()) {
        Value::Dictionary merged;
        // Only the table's keys are visited, so an English entry without a counterpart is left out
        // of the result.
        for (const auto& [key, child] : table.asDictionary()) merged.emplace(key, overlay(child, english[key]));
        return Value(std::move(merged));
    }
    if (table.isArray() && english.isArray()) {
        Value::Array merged;
        for (size_t i = 0; i < table.size(); ++i)
            merged.push_back(i < english.size() ? overlay(table.at(i), english.at(i)) : table.at(i));
        return Value(std::move(merged));
    }
    // An empty English text does not count, so the Japanese stays visible.
    if (isText(table) && english.isString() && !english.asString().empty()) return english;
    return table;
}

std::vector<std::string> check(const Value& table, const Value& english)
{
    std::vector<std::string> out;
    walk("", table, english, out);
    return out;
}

std::vector<std::string> checkTexts(const Value& texts)
{
    std::vector<std::string> out;
    if (!texts.isDictionary()) return out;
    for (const auto& [japanese, english] : texts.asDictionary()) compareText(shown(japanese), japanese, english, out);
    return out;
}

std::vector<std::string> placeholders(const std::string& text)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        while (j < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '$' || text[j] == '-' ||
                text[j] == '+' || text[j] == '.' || text[j] == '\'' || text[j] == 'l'))
            ++j;
        if (j >= text.size()) {
            found.push_back(text.substr(i));
            break;
        }
        // Takes everything from the percent sign to the first character the loop above does not
        // skip: "%1$s" stays whole, and "%.1f%%" gives "%.1f" and "%%".
        found.push_back(text.substr(i, j - i + 1));
        // Moves past the closing character, so the second sign of "%%" does not open a new
        // placeholder.
        i = j;
    }
    return found;
}

}  // namespace Translation

/*
 * Turns the Japanese texts written in the code into what the player sees. The Japanese string
 * itself is the key into the English table, and shown() falls back to it when there is no usable
 * English form. format() builds on shown() to fill in values, while money() and coins() attach
 * units to amounts without using the table.
 */
#include "catalogue/CodeTexts.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "catalogue/Language.h"
#include "catalogue/Translation.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"

namespace CodeTexts {

namespace {
// The units are the code's own in both languages (English counts "1 coin" apart).
const char* const kMoneyUnit = "両";
const char* const kCoinUnit = "枚";
const char* const kEnglishMoney = "%s ryō";
const char* const kEnglishCoin = "%s coin";
const char* const kEnglishCoins = "%s coins";
}  // namespace

const engine::Value& englishTexts()
{
    // Read once per file: the resource folder differs between test sessions.
    static std::string readFrom;
    static engine::Value texts;
    const std::string path = engine::Director::instance().files().fullPath(Translation::kEnglishFile);
    if (path != readFrom) {
        // Remembered before the read, so a file that fails to parse leaves the texts null and
        // isn't tried again until the path changes.
        readFrom = path;
        engine::PropertyListResult read = engine::PropertyList::readFile(path);
        texts = read.ok() ? read.value[kTextsKey] : engine::Value();
    }
    return texts;
}

std::string shown(const char* japanese)
{
    if (!japanese) return "";
    if (!Language::isEnglish()) return japanese;
    const engine::Value& english = englishTexts()[japanese];
    // A missing, non-string or empty entry shows the Japanese text.
    return english.isString() && !english.asString().empty() ? english.asString() : std::string(japanese);
}

std::string format(const char* japanese, ...)
{
    if (!japanese) return "";
    std::string pattern = shown(japanese);
    // The English form comes from a data file: filled in only when it asks for the same values.
    if (Translation::placeholders(pattern) != Translation::placeholders(japanese)) pattern = japanese;
    va_list args;
    va_start(args, japanese);
    va_list measure;
    // Measuring uses up an argument list, so it works on a copy and leaves `args` for the real
    // formatting.
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, pattern.c_str(), measure);
    va_end(measure);
    std::string out;
    if (size > 0) {
        // One extra byte for the terminating null that vsnprintf writes, cut off again afterwards.
        out.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(out.data(), out.size(), pattern.c_str(), args);
        out.resize(static_cast<size_t>(size));
    }
    va_end(args);
    return out;
}

std::string grouped(int64_t amount)
{
    const bool negative = amount < 0;
    // The magnitude as unsigned, so that the smallest value has a positive form.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits remains: 1234567 gets one with six left
        // and one with three left, giving "1,234,567". The check on i keeps 123 from starting with
        // a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

namespace {
std::string japaneseDigits(int64_t amount, Digits digits)
{
    return digits == Digits::kGrouped ? grouped(amount) : std::to_string(amount);
}
}  // namespace

// `digits` matters only in Japanese; English amounts are always grouped.
std::string money(int64_t amount, Digits digits)
{
    if (!Language::isEnglish()) return japaneseDigits(amount, digits) + kMoneyUnit;
    char text[64];
    std::snprintf(text, sizeof text, kEnglishMoney, grouped(amount).c_str());
    return text;
}

std::string coins(int64_t amount, Digits digits)
{
    if (!Language::isEnglish()) return japaneseDigits(amount, digits) + kCoinUnit;
    char text[64];
    // Only exactly 1 is singular; 0 and -1 take "coins".
    std::snprintf(text, sizeof text, amount == 1 ? kEnglishCoin : kEnglishCoins, grouped(amount).c_str());
    return text;
}

// Lists the code's texts lacking a non-empty English string, in the order given and each once,
// even when `texts` repeats it.
std::vector<std::string> missingEnglish(const std::vector<const char*>& texts, const engine::Value& english)
{
    std::vector<std::string> out;
    std::set<std::string> named;
    for (const char* text : texts) {
        if (!text || !Translation::isText(engine::Value(std::string(text)))) continue;
        const engine::Value& form = english[text];
        if (form.isString() && !form.asString().empty()) continue;
        if (named.insert(text).second)
            out.push_back(std::string("ENGLISH.plist: TEXTS: no English text for the code's text \"") + text + "\"");
    }
    return out;
}

}  // namespace CodeTexts

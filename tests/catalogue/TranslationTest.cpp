// The English texts beside the tables: the check that every text has its English form with the
// same placeholders and line breaks, the overlay that shows them, and the desktop's language.
#include <gtest/gtest.h>

#include <map>

#include "catalogue/Language.h"
#include "catalogue/Translation.h"

using engine::Value;

namespace {

// Lets the nested tables below be written as plain braces. The pair type, with its const key, is
// the one Dictionary takes in an initializer list.
Value dict(std::initializer_list<std::pair<const std::string, Value>> entries)
{
    return Value(Value::Dictionary(entries));
}

// A table in the shape of the shipped ones: numbers stay, texts are translated.
Value table()
{
    // Item 2 has one placeholder and one line break, item 1 has neither, so the two between them
    // cover the rules. The prices are stored as strings too, which means a number is told from a
    // text by its content and not by its type.
    return dict({{"ITEMS", dict({{"1", dict({{"NAME", Value("大根")}, {"PRICE", Value("20")}})},
                                 {"2", dict({{"NAME", Value("あと%d個\n選んでね")}, {"PRICE", Value("30")}})}})}});
}

// Follows the paths of table() but holds only the names: `first` for item 1, `second` for item 2.
// The prices are left out because numbers need no English form.
Value english(const std::string& first, const std::string& second)
{
    return dict({{"ITEMS", dict({{"1", dict({{"NAME", Value(first)}})}, {"2", dict({{"NAME", Value(second)}})}})}});
}

// Looks for a part of a message, so a case can give just the telling words. An empty list mentions
// nothing.
bool mentions(const std::vector<std::string>& problems, const std::string& part)
{
    for (const auto& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

TEST(TranslationTest, OverlayReplacesTheTextsAndKeepsTheNumbers)
{
    // PRICE is absent from the English side, so the 20 expected below can only come from the
    // table.
    Value shown = Translation::overlay(table(), english("Daikon", "%d more\nto pick"));
    EXPECT_EQ(shown["ITEMS"]["1"]["NAME"].asString(), "Daikon");
    EXPECT_EQ(shown["ITEMS"]["2"]["NAME"].asString(), "%d more\nto pick");
    EXPECT_EQ(shown["ITEMS"]["1"]["PRICE"].asString(), "20");
    // The table itself is left as it was: the Japanese is still there for a switch back.
    Value original = table();
    // The result is dropped on purpose; what matters is that `original` reads the same after the
    // call.
    Translation::overlay(original, english("Daikon", "x"));
    EXPECT_EQ(original["ITEMS"]["1"]["NAME"].asString(), "大根");
    // No English file at all: the Japanese shows.
    EXPECT_EQ(Translation::overlay(table(), Value())["ITEMS"]["1"]["NAME"].asString(), "大根");
}

TEST(TranslationTest, CheckNamesEveryMissingOrMismatchedText)
{
    // The good pair gives no problem at all, so whatever a case below reports comes from the
    // change made in it.
    EXPECT_TRUE(Translation::check(table(), english("Daikon", "%d more\nto pick")).empty())
        << joined(Translation::check(table(), english("Daikon", "%d more\nto pick")));
    // `english` is the complete English side for the case, not a patch, and `expected` is a part
    // of one message.
    struct Case {
        const char* label;
        Value english;
        const char* expected;
    };
    // Most cases spoil the good pair in one place. A missing text is reported at its own path even
    // when the whole record is absent (ITEMS/1/NAME), while a record unknown to the table is
    // reported once, at ITEMS/3. "%s" for "%d" keeps the number of placeholders, so the kinds must
    // be compared and not just counted. "%d more to pick" has no line break against one in the
    // Japanese.
    const Case cases[] = {
        {"missing", dict({{"ITEMS", dict({{"2", dict({{"NAME", Value("%d more\nto pick")}})}})}}),
         "ITEMS/1/NAME: no English text for \"大根\""},
        {"no English file section", Value(), "ITEMS/2/NAME: no English text"},
        {"empty", english("", "%d more\nto pick"), "ITEMS/1/NAME: the English text must be a non-empty string"},
        {"placeholder lost", english("Daikon", "more\nto pick"),
         "ITEMS/2/NAME: the English text \"more\nto pick\" has "
         "other placeholders"},
        {"placeholder changed", english("Daikon", "%s more\nto pick"), "ITEMS/2/NAME: the English text"},
        {"line break lost", english("Daikon", "%d more to pick"), "another number of line breaks"},
        {"a number translated",
         dict({{"ITEMS", dict({{"1", dict({{"NAME", Value("Daikon")}, {"PRICE", Value("9")}})},
                               {"2", dict({{"NAME", Value("%d more\nto pick")}})}})}}),
         "ITEMS/1/PRICE: English text for a value that is not a text"},
        {"stale record",
         dict({{"ITEMS", dict({{"1", dict({{"NAME", Value("Daikon")}})},
                               {"2", dict({{"NAME", Value("%d more\nto pick")}})},
                               {"3", dict({{"NAME", Value("Gone")}})}})}}),
         "ITEMS/3: English text for nothing in the table"},
    };
    for (const Case& c : cases) {
        // Other problems may appear beside the expected one: with no English at all, item 1 is
        // reported as well as item 2.
        std::vector<std::string> problems = Translation::check(table(), c.english);
        EXPECT_TRUE(mentions(problems, c.expected)) << c.label << ": expected " << c.expected << "\ngot:\n"
                                                    << joined(problems);
    }
}

TEST(TranslationTest, TheCodesTextsKeepTheirPlaceholdersAndLineBreaks)
{
    // Here the Japanese text is itself the key and the English its value, so checkTexts needs no
    // second table: each key is compared with its own value.
    Value texts =
        dict({{"あと%d個\n選んでね", Value("%d more\nto pick")}, {"売り上げを回収してみなね", Value("Collect.")}});
    EXPECT_TRUE(Translation::checkTexts(texts).empty()) << joined(Translation::checkTexts(texts));
    // Each entry has one fault of its own: the first keeps its line break but loses %d, the second
    // is empty, the third has no line break where its key has one.
    Value broken = dict({{"あと%d個\n選んでね", Value("A few more\nto pick")},
                         {"売り上げを回収してみなね", Value("")},
                         {"開店おめでとう！\n今日から", Value("Congratulations!")}});
    // One call must report all three, so the check may not stop at the first fault.
    std::vector<std::string> problems = Translation::checkTexts(broken);
    EXPECT_TRUE(
        mentions(problems, "\"あと%d個\n選んでね\": the English text \"A few more\nto pick\" has other placeholders"))
        << joined(problems);
    EXPECT_TRUE(mentions(problems, "\"売り上げを回収してみなね\": the English text must be a non-empty string"))
        << joined(problems);
    EXPECT_TRUE(mentions(problems, "another number of line breaks")) << joined(problems);
}

TEST(TranslationTest, PlaceholdersAreReadInOrder)
{
    using V = std::vector<std::string>;
    // An escaped percent sign is listed like the others, so a translation has to keep "%%" too.
    EXPECT_EQ(Translation::placeholders("%d両、%s枚 100%%"), (V{"%d", "%s", "%%"}));
    // Width, position and length belong to the placeholder: "%3d" and "%d" count as different.
    EXPECT_EQ(Translation::placeholders("%3d %1$s %ld"), (V{"%3d", "%1$s", "%ld"}));
    EXPECT_EQ(Translation::placeholders("no placeholder"), V{});
    // A percent sign at the very end has nothing after it to read; it is still listed, as "%"
    // alone.
    EXPECT_EQ(Translation::placeholders("ends in %"), V{"%"});
}

TEST(LanguageTest, TheDesktopsLanguageComesFromTheFirstLocaleVariableSet)
{
    using Code = Language::Code;
    // `variables` stands in for the whole environment of one case; nullopt means that it names no
    // language.
    struct Case {
        std::map<std::string, std::string> variables;
        std::optional<Code> expected;
    };
    // The cases fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. "C", "POSIX" and empty values
    // name no language and are passed over, so LC_ALL=C with LANG=en_US.UTF-8 gives English. The
    // first real language decides and anything but Japanese becomes English: "fr:ja" is English
    // although ja follows. The code must match as a whole, so "jam" is not "ja", and what follows
    // "_", "." or "@" does not matter.
    const Case cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, Code::Japanese},
        {{{"LANG", "en_GB.UTF-8"}}, Code::English},
        {{{"LANG", "C.UTF-8"}}, std::nullopt},
        {{{"LANG", "POSIX"}}, std::nullopt},
        {{}, std::nullopt},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Code::English},
        {{{"LANG", "ja"}}, Code::Japanese},
        {{{"LANG", "jam_JM"}}, Code::English},
        {{{"LC_MESSAGES", "ja_JP.eucJP"}, {"LANG", "en_US.UTF-8"}}, Code::Japanese},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, Code::English},
        {{{"LANGUAGE", "ja:en"}, {"LC_ALL", "en_US.UTF-8"}}, Code::Japanese},
        {{{"LANGUAGE", "fr:ja"}, {"LANG", "ja_JP.UTF-8"}}, Code::English},
        {{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, Code::Japanese},
        {{{"LANG", "ja_JP@cjknarrow"}}, Code::Japanese},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, with null for an unset variable, so unset and set but empty stay
        // two different cases. The pointer refers to a string inside the case, which outlives the
        // call.
        std::optional<Code> found = Language::fromEnvironment([&](const char* name) -> const char* {
            auto it = c.variables.find(name);
            return it == c.variables.end() ? nullptr : it->second.c_str();
        });
        std::string shown;
        for (const auto& [k, v] : c.variables) shown += k + "=" + v + " ";
        EXPECT_EQ(found, c.expected) << shown;
    }
    // The browser's list: its first language decides.
    const std::vector<std::pair<std::vector<std::string>, std::optional<Code>>> browsers = {
        {{"ja"}, Code::Japanese},          {{"ja-JP", "en-US"}, Code::Japanese},
        {{"JA-jp"}, Code::Japanese},       {{"en-US", "ja"}, Code::English},
        {{"fr-FR"}, Code::English},        {{"jam"}, Code::English},
        {{"", "*", "ja"}, Code::Japanese}, {{}, std::nullopt},
    };
    for (const auto& [tags, expected] : browsers) {
        std::string shown;
        // The quotes keep an empty tag visible in the failure message.
        for (const std::string& t : tags) shown += "'" + t + "' ";
        EXPECT_EQ(Language::fromBrowserLanguages(tags), expected) << shown;
    }
    // fromTag knows only the two codes and gives nothing for "fr", whereas the lists above turn a
    // foreign language into English. That fallback therefore belongs to the list readers and not
    // to fromTag.
    EXPECT_EQ(Language::fromTag("en"), Code::English);
    EXPECT_EQ(Language::fromTag("ja"), Code::Japanese);
    EXPECT_EQ(Language::fromTag("fr"), std::nullopt);
}

}  // namespace

// The code's own texts in English: the build's list of them (cmake/CollectCodeTexts.cmake), the
// check that names one without its English form, every text a player reads going through
// CodeTexts, the amounts' units, and the English file's forms shown only when they fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "catalogue/CodeTexts.h"
#include "catalogue/Language.h"
#include "catalogue/Translation.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"
#include "tests/support/JapaneseText.h"

namespace fs = std::filesystem;

namespace {

// Root of the source tree, so the checks read the real resources, scripts and code wherever the
// test program is started.
const fs::path kSource = YUGEMI_SOURCE_DIR;

std::string read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& text)
{
    std::ofstream(file) << text;
}

// Returns only the table of code texts from the shipped English file. The check is an EXPECT
// because gtest's ASSERT macros return without a value and so cannot be used in a function that
// returns one.
engine::Value englishFile()
{
    engine::PropertyListResult english =
        engine::PropertyList::readFile((kSource / "resources" / Translation::kEnglishFile).string());
    EXPECT_TRUE(english.ok()) << english.error;
    return english.value[CodeTexts::kTextsKey];
}

// Gives each test an empty folder of its own and removes it afterwards. A class that overrides
// TearDown must call this one, or the folder stays behind.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so two different tests run side by side do not
        // share a folder.
        dir_ = fs::temp_directory_path() /
               ("yugemi-codetexts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left; removing a path that does not exist is no
        // error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

using CodeTextListTest = TempFolder;

// Runs the build's CMake script on a small made-up source folder and looks for each literal in the
// list it writes. The sample covers a marked constant, plain and formatted calls, a literal split
// over two lines, escaped quotes with a semicolon and brackets, and a log text that must stay out.
TEST_F(CodeTextListTest, TheBuildCollectsEveryWayATextIsWrittenAndNothingElse)
{
    fs::create_directories(dir_ / "screens");
    write(dir_ / "screens" / "Screen.cpp", R"source(
const char* const kTitle = CodeTexts::marked("題名");
void show(int n)
{
    label(CodeTexts::shown("はい"));
    label(CodeTexts::format("あと%d個\n選んでね", n));
    label(CodeTexts::shown(
        "長い文の前半"
        "と後半"));
    label(CodeTexts::shown("「引用」; [括弧] と \"記号\""));
    label(CodeTexts::shown(kTitle));
    log("ログは集めない");
}
)source");
    // A header beside the source file shows that both extensions are collected.
    write(dir_ / "screens" / "Screen.h", "inline const char* kLead = CodeTexts::marked(\"見出し\");\n");
    const fs::path out = dir_ / "List.cpp";
    const std::string command = std::string("\"") + YUGEMI_CMAKE_COMMAND + "\" -DROOT=" + dir_.string() +
                                " -DFOLDERS=screens -DOUTPUT=" + out.string() + " -P " +
                                (kSource / "cmake" / "CollectCodeTexts.cmake").string();
    // Without a successful run there is no list to read, so the test stops here and prints the
    // command.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string list = read(out);
    // Each entry is expected exactly as it is spelled in the source, escapes included, after four
    // spaces and before a comma. The split literal keeps its line break and indentation.
    for (const char* written :
         {R"("題名")", R"("はい")", R"("あと%d個\n選んでね")", "\"長い文の前半\"\n        \"と後半\"",
          R"("「引用」; [括弧] と \"記号\"")", R"("見出し")"})
        EXPECT_NE(list.find(std::string("    ") + written + ","), std::string::npos) << written << " in\n" << list;
    EXPECT_EQ(list.find("ログは集めない"), std::string::npos);
    EXPECT_EQ(list.find("kTitle"), std::string::npos) << "a constant is collected where it is written";
    // Written again only when it changes, so that an edit elsewhere rebuilds nothing.
    const auto written = fs::last_write_time(out);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(fs::last_write_time(out), written);
}

TEST(CodeTextsCheckTest, EveryTextOfTheCodeHasItsEnglishFormAndAMissingOneIsNamed)
{
    const engine::Value english = englishFile();
    // An empty list would make the next check pass without comparing anything, so the size is
    // asserted first.
    ASSERT_GT(CodeTexts::all().size(), 80u) << "the build's list holds the game's texts";
    std::vector<std::string> missing = CodeTexts::missingEnglish(CodeTexts::all(), english);
    // The message is built only when the expectation fails, and then the vector has a first
    // element, so front() is never called on an empty one.
    EXPECT_TRUE(missing.empty()) << missing.front();
    // Every form is sound too: the same placeholders and line breaks as the Japanese.
    std::vector<std::string> unsound = Translation::checkTexts(english);
    EXPECT_TRUE(unsound.empty()) << unsound.front();

    // A copy of the table loses one entry, which proves that the check can fail: exactly one text
    // is reported, by name. The table read from the file stays whole.
    engine::Value::Dictionary without = english.asDictionary();
    without.erase("投資しますか？");
    missing = CodeTexts::missingEnglish(CodeTexts::all(), engine::Value(without));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front(), "ENGLISH.plist: TEXTS: no English text for the code's text \"投資しますか？\"");
}

TEST(CodeTextsCheckTest, NoEnglishTextHoldsJapaneseButTheDishsName)
{
    // Buttons and departments are named by their English words, never by the Japanese ones.
    engine::PropertyListResult file =
        engine::PropertyList::readFile((kSource / "resources" / Translation::kEnglishFile).string());
    ASSERT_TRUE(file.ok()) << file.error;
    int texts = 0;
    // A std::function, because the lambda calls itself through the captured reference. The place
    // grows with each step down, so a string under TEXTS is reported as /TEXTS/ and its key. Keys
    // are not checked, only values, since the keys are the Japanese texts.
    std::function<void(const std::string&, const engine::Value&)> walk = [&](const std::string& place,
                                                                             const engine::Value& value) {
        if (value.isDictionary())
            for (const auto& [key, child] : value.asDictionary()) walk(place + "/" + key, child);
        else if (value.isArray())
            for (size_t i = 0; i < value.size(); ++i) walk(place + "/" + std::to_string(i), value.at(i));
        else if (value.isString()) {
            ++texts;
            EXPECT_FALSE(hasJapanese(value.asString())) << place << ": \"" << value.asString() << "\"";
        }
    };
    walk("", file.value);
    // Guards against a walk that finds few strings and therefore passes too easily.
    EXPECT_GT(texts, 400);
}

// Files whose texts the player never reads in a label of the game (or which other checks
// cover): the tutorial's stage tables have their own check, the rest are logs, data keys, the
// program's desktop name and comments written into files.
bool exempt(const fs::path& file)
{
    // rfind with position 0 can only match at the start, so this is a prefix test:
    // Stage3Script.cpp is exempt, StageMap.cpp is not.
    const std::string name = file.filename().string();
    return (name.rfind("Stage", 0) == 0 && name.ends_with("Script.cpp")) || name == "CodeTexts.cpp" ||
           name == "DataCheck.cpp" || name == "WindowGeometryFile.cpp" || name == "Launcher.h";
}

TEST(CodeTextsCheckTest, EveryJapaneseTextInTheGamesCodeGoesThroughCodeTexts)
{
    // A literal with a character beyond ASCII, outside a comment and outside a CodeTexts call.
    const std::regex literal(R"re("(?:[^"\\\n]|\\.)*[\x80-\xff](?:[^"\\\n]|\\.)*")re");
    // Matched against the code that precedes a literal. The $ demands that the call's opening
    // bracket, with at most blanks after it, is the last thing there.
    const std::regex call(R"re(CodeTexts::(?:shown|format|marked)\(\s*$)re");
    const std::vector<std::string> allowed = {
        // Compared with the table's own Japanese name, never shown.
        R"("味")",
    };
    std::vector<std::string> found;
    // The directory iterator does not descend into subfolders, so platform/web is listed by
    // itself. A folder that does not exist throws and fails the test instead of being passed over.
    for (const char* folder : {"app", "kit", "shop", "lab", "workplace", "rewards", "objectives", "tutorial", "common",
                               "catalogue", "platform", "platform/web"}) {
        for (const auto& entry : fs::directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            if (exempt(entry.path())) continue;
            std::istringstream lines(read(entry.path()));
            std::string line, before;
            for (int number = 1; std::getline(lines, line); ++number) {
                // When a line has no comment, find returns npos and substr keeps the whole line.
                const std::string code = line.substr(0, line.find("//"));
                for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator();
                     ++it) {
                    // Written in the call, or first on the line after the call's opening.
                    const bool inCall = std::regex_search(code.substr(0, it->position()), call) ||
                                        (code.find_first_not_of(" \t") == static_cast<size_t>(it->position()) &&
                                         std::regex_search(before, call));
                    // The match includes its quotation marks, which is why the allowed entries are
                    // written with theirs.
                    const bool isAllowed = std::find(allowed.begin(), allowed.end(), it->str()) != allowed.end();
                    if (!inCall && !isAllowed)
                        found.push_back(entry.path().filename().string() + ":" + std::to_string(number) + ": " +
                                        it->str());
                }
                // Kept for the next line, whose literal may belong to a call opened here.
                before = code;
            }
        }
    }
    // Failures are collected first and added one by one, so a single run names every offending
    // place.
    for (const std::string& place : found) ADD_FAILURE() << "not shown through CodeTexts: " << place;
}

// Japanese again, as every other test expects, without reading a save.
void backToJapanese()
{
    Language::pin(Language::Code::Japanese);
    Language::chooseAtLaunch();
    Language::pin(std::nullopt);
}

// The chosen language outlives a test, so TearDown restores Japanese, which gtest runs even after
// a failed assertion.
class AmountsTest : public ::testing::Test {
protected:
    void TearDown() override { backToJapanese(); }
    static void in(Language::Code code)
    {
        Language::pin(code);
        Language::chooseAtLaunch();
    }
};

// English writes "1 coin" but "0 coins", while ryō has no plural form. kPlainInJapanese drops the
// grouping in Japanese only: 1500 reads 1500両 but 1,500 ryō. The last case is the lowest 32-bit
// value, with its sign kept before the groups.
TEST_F(AmountsTest, MoneyAndCoinsReadNaturallyInEitherLanguage)
{
    using CodeTexts::Digits;
    struct Case {
        int64_t amount;
        Digits digits;
        const char *money, *coins, *englishMoney, *englishCoins;
    };
    const Case cases[] = {
        {0, Digits::kGrouped, "0両", "0枚", "0 ryō", "0 coins"},
        {1, Digits::kGrouped, "1両", "1枚", "1 ryō", "1 coin"},
        {5, Digits::kGrouped, "5両", "5枚", "5 ryō", "5 coins"},
        {1200, Digits::kGrouped, "1,200両", "1,200枚", "1,200 ryō", "1,200 coins"},
        {1500, Digits::kPlainInJapanese, "1500両", "1500枚", "1,500 ryō", "1,500 coins"},
        {-2147483648LL, Digits::kGrouped, "-2,147,483,648両", "-2,147,483,648枚", "-2,147,483,648 ryō",
         "-2,147,483,648 coins"},
    };
    for (const Case& c : cases) {
        in(Language::Code::Japanese);
        EXPECT_EQ(CodeTexts::money(c.amount, c.digits), c.money);
        EXPECT_EQ(CodeTexts::coins(c.amount, c.digits), c.coins);
        in(Language::Code::English);
        EXPECT_EQ(CodeTexts::money(c.amount, c.digits), c.englishMoney);
        EXPECT_EQ(CodeTexts::coins(c.amount, c.digits), c.englishCoins);
    }
}

class EnglishFormsTest : public TempFolder {
protected:
    // Language and Director are put back before the base class deletes the folder that the file
    // roots point to.
    void TearDown() override
    {
        backToJapanese();
        engine::Director::reset();
        TempFolder::TearDown();
    }
};

TEST_F(EnglishFormsTest, AFormIsShownWhenItFitsTheValuesAndTheJapaneseOtherwise)
{
    write(dir_ / Translation::kEnglishFile, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>TEXTS</key><dict>
<key>あと%d個</key><string>%d to go</string>
<key>%d枚で買う</key><string>Buy for %s</string>
<key>空</key><string></string>
</dict></dict></plist>
)");
    // The only root is the temporary folder, so the small table written above is read in place of
    // the shipped one.
    engine::Director::instance().files().setRoots({dir_.string()});
    Language::pin(Language::Code::English);
    Language::chooseAtLaunch();
    EXPECT_EQ(CodeTexts::format("あと%d個", 3), "3 to go");
    // A form asking for other values would read the wrong ones: the Japanese is shown instead.
    EXPECT_EQ(CodeTexts::format("%d枚で買う", 3), "3枚で買う");
    // An empty form and a text with no entry end the same way, with the Japanese shown.
    EXPECT_EQ(CodeTexts::shown("空"), "空");
    EXPECT_EQ(CodeTexts::shown("どこにもない"), "どこにもない");
    backToJapanese();
    EXPECT_EQ(CodeTexts::format("あと%d個", 3), "あと3個");
}

}  // namespace

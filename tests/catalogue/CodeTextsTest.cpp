// Every text the code shows through CodeTexts::shown has its English form in the English
// file: found by reading the game's sources for the calls, with a literal or a constant of the
// same file, so a text added to the code without its English fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "catalogue/CodeTexts.h"
#include "catalogue/Translation.h"
#include "engine/store/PropertyList.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = YUGEMI_SOURCE_DIR;

std::string read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A C++ string literal's text with its escapes (\n, \", \\) taken as written.
std::string unescaped(const std::string& literal)
{
    std::string out;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            char next = literal[++i];
            out += next == 'n' ? '\n' : next;
        } else {
            out += literal[i];
        }
    }
    return out;
}

TEST(CodeTextsTest, EveryTextTheCodeShowsHasItsEnglishForm)
{
    engine::PropertyListResult english =
        engine::PropertyList::readFile((kSource / "resources" / Translation::kEnglishFile).string());
    ASSERT_TRUE(english.ok()) << english.error;
    const engine::Value& texts = english.value[CodeTexts::kTextsKey];
    const std::regex call(R"re(CodeTexts::shown\(\s*(?:"((?:[^"\\]|\\.)*)"|(k\w+))\s*\))re");
    int found = 0;
    for (const char* folder : {"app", "kit", "shop", "lab", "workplace", "rewards", "objectives", "tutorial"}) {
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& entry : fs::directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string code = read(entry.path());
            for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
                std::string text;
                if ((*it)[1].matched) {
                    text = unescaped((*it)[1].str());
                } else {
                    std::smatch defined;
                    const std::regex definition((*it)[2].str() + R"re(\s*=\s*"((?:[^"\\]|\\.)*)")re");
                    if (!std::regex_search(code, defined, definition)) continue;  // a text made elsewhere
                    text = unescaped(defined[1].str());
                }
                ++found;
                EXPECT_TRUE(texts[text].isString())
                    << entry.path().filename().string() << ": no English text for \"" << text << "\"";
            }
        }
    }
    EXPECT_GT(found, 10) << "the calls are found in the sources";
}

}  // namespace

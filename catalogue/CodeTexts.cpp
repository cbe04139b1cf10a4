#include "catalogue/CodeTexts.h"

#include "catalogue/Language.h"
#include "catalogue/Translation.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"

namespace CodeTexts {

const engine::Value& englishTexts()
{
    // Read once per file: the resource folder differs between test sessions.
    static std::string readFrom;
    static engine::Value texts;
    const std::string path = engine::Director::instance().files().fullPath(Translation::kEnglishFile);
    if (path != readFrom) {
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
    return english.isString() && !english.asString().empty() ? english.asString() : std::string(japanese);
}

}  // namespace CodeTexts

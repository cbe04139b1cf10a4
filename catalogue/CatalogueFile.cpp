/*
 * Loads property lists by name and, in English, lays the translated texts over them. Failures to
 * find or parse a file end as a null value, which callers must expect.
 */
#include "catalogue/CatalogueFile.h"

#include "catalogue/Language.h"
#include "catalogue/Translation.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"

namespace {
engine::Value readPropertyList(const std::string& fileName)
{
    std::string path = engine::Director::instance().files().fullPath(fileName);
    if (path.empty()) {
        engine::reportMissing("property list", fileName);
        return {};
    }
    engine::PropertyListResult result = engine::PropertyList::readFile(path);
    if (!result.ok()) {
        engine::logLine("catalogue", result.error);
        return {};
    }
    return result.value;
}
}  // namespace

engine::Value loadCatalogueFile(const std::string& fileName)
{
    engine::Value table = readPropertyList(fileName);
    if (!Language::isEnglish() || table.isNull()) return table;
    // The English file is read anew on each load, and its entry named after the table's own file
    // supplies the texts.
    return Translation::overlay(table, readPropertyList(Translation::kEnglishFile)[fileName]);
}

const engine::Value& numberedRecord(const engine::Value& table, int number)
{
    return table[std::to_string(number)];
}

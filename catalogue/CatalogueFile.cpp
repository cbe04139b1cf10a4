/*
 * Turns a file name into a parsed value and fetches numbered records from it. Failures are
 * reported here and become null values, which callers go on to index.
 */
#include "catalogue/CatalogueFile.h"

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"

engine::Value loadCatalogueFile(const std::string& fileName)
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

const engine::Value& numberedRecord(const engine::Value& table, int number)
{
    // Keys are plain decimal text, so 7 finds "7" but not "07".
    return table[std::to_string(number)];
}

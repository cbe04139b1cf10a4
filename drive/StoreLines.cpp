/*
 * Splits printed lines into a map of raw texts and turns a value into a number only when it is
 * asked for.
 */
#include "drive/StoreLines.h"

#include <cstdlib>

StoreLines StoreLines::parse(const std::vector<std::string>& lines)
{
    StoreLines store;
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        // The first '=' splits, so a=b=c gives key a and value b=c; a repeated key keeps its last
        // value.
        store.values_[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return store;
}

long long StoreLines::number(const std::string& key, long long fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true") return 1;
    if (it->second == "false") return 0;
    char* end = nullptr;
    const long long v = std::strtoll(it->second.c_str(), &end, 10);
    // Rejects a value without digits and one with something after them, such as 12x.
    if (end == it->second.c_str() || *end != '\0') return fallback;
    return v;
}

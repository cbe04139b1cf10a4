/*
 * Builds the save store's key strings by putting a formatted index suffix behind the base name
 * that getKeyName returns.
 */
#include "save/StoreKeys.h"

#include <cstdio>

#include "save/PrivateUserDefault.h"

namespace {

// Formats with one %d simply ignore b. Mode 1 and no 7 through "_%d_%03d" give "_1_007".
std::string formatted(const char* name, const char* format, int a, int b)
{
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, format, a, b);
    return PrivateUserDefault::getKeyName(name) + suffix;
}

}  // namespace

std::string store_keys::key(const char* name)
{
    return PrivateUserDefault::getKeyName(name);
}
std::string store_keys::key(const char* name, int index)
{
    return formatted(name, "_%d", index, 0);
}
std::string store_keys::key(const char* name, int first, int second)
{
    return formatted(name, "_%d_%d", first, second);
}
std::string store_keys::recipeKey(const char* name, int mode, int no)
{
    return formatted(name, "_%d_%03d", mode, no);
}

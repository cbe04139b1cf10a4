#pragma once

#include <string>

// How the save folder spells its keys: "Yugemi_" + name + the suffix of its indices. Nothing
// outside save/ builds a key.
namespace store_keys {

std::string key(const char* name);
// name + "_%d"
std::string key(const char* name, int index);
// name + "_%d_%d"
std::string key(const char* name, int first, int second);
// name + "_%d_%03d", the recipe flags' form
std::string recipeKey(const char* name, int mode, int no);

}  // namespace store_keys

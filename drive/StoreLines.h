#pragma once

#include <map>
#include <string>
#include <vector>

// The save as the game's `store` command prints it (`KEY=VALUE`, sorted by key), read back.
class StoreLines {
public:
    static StoreLines parse(const std::vector<std::string>& lines);

    // The integer at `key` (booleans as 0 and 1), or `fallback` when absent or not a number.
    long long number(const std::string& key, long long fallback = 0) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, std::string>& values() const { return values_; }
    bool operator==(const StoreLines& other) const { return values_ == other.values_; }

private:
    std::map<std::string, std::string> values_;
};

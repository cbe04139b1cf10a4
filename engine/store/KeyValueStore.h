#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Typed values (integer, boolean, text) under text keys, in one SQLite file. Every write is
// its own committed transaction, durable before the setter returns; a read of an absent key
// gives the caller's default. Keys only ever reach SQL as bound parameters.
class KeyValueStore {
public:
    enum class Type { Integer, Boolean, Text };
    struct Entry {
        std::string key;
        Type type;
        int64_t integer = 0;  // Integer and Boolean
        std::string text;     // Text
    };

    // Opens (creating when absent) the store file. On failure returns null and sets `error`
    // to a message naming the file and what is wrong; an existing file is never overwritten.
    static std::unique_ptr<KeyValueStore> open(const std::string& path, std::string& error);
    ~KeyValueStore();

    int getInt(const std::string& key, int defaultValue) const;
    bool getBool(const std::string& key, bool defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool has(const std::string& key) const;

    // Each returns false (and logs the reason) when the write could not be made durable.
    bool setInt(const std::string& key, int value);
    bool setBool(const std::string& key, bool value);
    bool setString(const std::string& key, const std::string& value);
    bool remove(const std::string& key);
    // Writes are already durable; kept for callers that commit explicitly.
    void flush() {}

    // Every entry whose key starts with `prefix`, sorted by key.
    std::vector<Entry> entries(const std::string& prefix = "") const;
    const std::string& path() const { return path_; }

    // The store the game uses (installed by the platform layer at start-up); null before that.
    static KeyValueStore* shared();
    static void install(std::unique_ptr<KeyValueStore> store);

private:
    KeyValueStore() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
};

}  // namespace engine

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
//
// Reading a key stored with another type: integers and booleans read as each other (0 is
// false, any other integer true; false is 0, true 1); text never reads as a number or flag,
// nor a number as text: such a read, or an integer outside the int range, gives the default
// (logged once per key). A write replaces the value and its type.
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

    // The stored entry of a key, with its type; nothing when absent.
    std::optional<Entry> find(const std::string& key) const;

    // Every entry whose key starts with `prefix`, sorted by key (bytewise).
    std::vector<Entry> entries(const std::string& prefix = "") const;
    // "KEY=VALUE": integers in decimal, booleans true/false, text as it is with each line
    // break written \n. formatValue is the part after "=".
    static std::string formatEntry(const Entry& entry);
    static std::string formatValue(const Entry& entry);
    const std::string& path() const { return path_; }

    // The store the game uses (installed by the platform layer at start-up); null before that.
    static KeyValueStore* shared();
    static void install(std::unique_ptr<KeyValueStore> store);

private:
    KeyValueStore() = default;
    bool write(const std::string& key, int type, const int64_t* integer, const std::string* text);
    void reportMismatch(const std::string& key, const char* wanted) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
};

}  // namespace engine

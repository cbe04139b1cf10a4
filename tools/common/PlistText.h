#pragma once

#include <string>
#include <utility>
#include <vector>

// Writes the small property lists of the generated resources: a root dictionary of strings
// and one level of nested dictionaries of strings, in the order given.
class PlistText {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    void add(const std::string& key, const std::string& value);
    void addDictionary(const std::string& key, const Pairs& entries);
    std::string text() const;
    // Writes the text to a file; false (with a message on standard error) when it cannot.
    bool save(const std::string& path) const;

    static std::string escape(const std::string& text);

private:
    std::string body_;
};

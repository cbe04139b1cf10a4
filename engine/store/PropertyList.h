#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace engine {

// The outcome of reading a property list: the value, or an error that names the file and
// where it broke ("ONIGIRI.plist: line 12, column 5: ...").
struct PropertyListResult {
    Value value;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads XML property lists: <dict>, <array>, <string>, <key>; <integer>, <real>, <true/>,
// <false/> and <date> become their text ("1", "0.5", "true", "false"), as the game converts
// every value itself. The text must be UTF-8: a byte that is not is refused with the file, line
// and column where it stands. Never throws and never crashes on bad input.
class PropertyList {
public:
    // `name` is used in error messages only.
    static PropertyListResult parse(const std::string& xml, const std::string& name);
    static PropertyListResult readFile(const std::string& path);
    // Writes a value back as an XML property list (strings, arrays and dictionaries).
    static std::string write(const Value& value);
};

}  // namespace engine

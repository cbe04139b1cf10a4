#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A plain value: nothing, text, integer, real, boolean, array or dictionary.
// Property lists are read into these; numbers and booleans read from a file stay text and
// are converted by the caller with asInt()/asFloat()/asBool().
class Value {
public:
    enum class Type { Null, String, Integer, Real, Boolean, Array, Dictionary };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(const char* s) : type_(Type::String), text_(s) {}
    Value(std::string s) : type_(Type::String), text_(std::move(s)) {}
    Value(int v) : type_(Type::Integer), int_(v) {}
    Value(int64_t v) : type_(Type::Integer), int_(v) {}
    Value(double v) : type_(Type::Real), real_(v) {}
    Value(bool v) : type_(Type::Boolean), int_(v ? 1 : 0) {}
    Value(Array a) : type_(Type::Array), array_(std::make_shared<Array>(std::move(a))) {}
    Value(Dictionary d) : type_(Type::Dictionary), dict_(std::make_shared<Dictionary>(std::move(d))) {}

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDictionary() const { return type_ == Type::Dictionary; }

    // Text form of a scalar ("" for null, arrays and dictionaries).
    std::string asString() const;
    // Integer reading of a scalar; text is parsed like the C library's atoi (leading digits, 0 if none).
    int asInt() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    // "true", "yes" and non-zero numbers are true.
    bool asBool() const;
    // Strict integer reading: a value only when the whole text is a decimal integer.
    std::optional<int64_t> toInteger() const;
    std::optional<double> toReal() const;

    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    Array& mutableArray();
    Dictionary& mutableDictionary();

    // Dictionary lookup; null Value when absent or not a dictionary.
    const Value& operator[](const std::string& key) const;
    // Array element; null Value when out of range or not an array.
    const Value& at(size_t index) const;
    size_t size() const;
    bool contains(const std::string& key) const;

    static const Value& null();

private:
    Type type_ = Type::Null;
    std::string text_;
    int64_t int_ = 0;
    double real_ = 0;
    std::shared_ptr<Array> array_;
    std::shared_ptr<Dictionary> dict_;
};

}  // namespace engine

/*
 * Converts, looks up and edits values that hold one of several types. The plain readers do not
 * signal a mismatch: they give zero, false, empty text, an empty container or the shared null, so
 * lookups can be chained without tests. toInteger and toReal are the strict pair and return
 * nothing instead. Copies of a value share one array or dictionary until a mutable accessor splits
 * them.
 */
#include "engine/core/Value.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
const Value::Array emptyArray;
const Value::Dictionary emptyDictionary;

std::string trimmed(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

const Value& Value::null()
{
    static const Value v;
    return v;
}

std::string Value::asString() const
{
    switch (type_) {
        case Type::String:
            return text_;
        case Type::Integer:
            return std::to_string(int_);
        case Type::Real: {
            char buf[64];
            // Keeps six significant digits: 0.5 gives "0.5", but 1234567.0 gives "1.23457e+06".
            std::snprintf(buf, sizeof buf, "%g", real_);
            return buf;
        }
        case Type::Boolean:
            return int_ ? "true" : "false";
        default:
            return "";
    }
}

int Value::asInt() const
{
    switch (type_) {
        case Type::String: {
            // Like atoi, but without undefined behaviour on overflow: saturate to the int range.
            errno = 0;
            // Parsing stops at the first character that does not fit: "12px" gives 12 and "px"
            // gives 0. strtoll stops at the 64-bit limits, and the tests below narrow that to int.
            long long v = std::strtoll(text_.c_str(), nullptr, 10);
            if (v > INT32_MAX) return INT32_MAX;
            if (v < INT32_MIN) return INT32_MIN;
            return static_cast<int>(v);
        }
        case Type::Integer:
        case Type::Boolean:
            return static_cast<int>(int_);
        case Type::Real: {
            // Casting a double beyond the int range is undefined, so both ends are caught first.
            if (real_ >= 2147483647.0) return INT32_MAX;
            if (real_ <= -2147483648.0) return INT32_MIN;
            return static_cast<int>(real_);
        }
        default:
            return 0;
    }
}

double Value::asDouble() const
{
    switch (type_) {
        case Type::String:
            return std::strtod(text_.c_str(), nullptr);
        case Type::Integer:
        case Type::Boolean:
            return static_cast<double>(int_);
        case Type::Real:
            return real_;
        default:
            return 0;
    }
}

bool Value::asBool() const
{
    switch (type_) {
        case Type::String: {
            std::string t = trimmed(text_);
            if (t == "true" || t == "yes" || t == "YES" || t == "TRUE") return true;
            // Other text counts by its leading number: "0.5" is true, "0" and "no" are false.
            return asDouble() != 0;
        }
        case Type::Integer:
        case Type::Boolean:
            return int_ != 0;
        case Type::Real:
            return real_ != 0;
        default:
            return false;
    }
}

std::optional<int64_t> Value::toInteger() const
{
    if (type_ == Type::Integer || type_ == Type::Boolean) return int_;
    // A real is refused even when it is whole, so 3.0 gives nothing.
    if (type_ != Type::String) return std::nullopt;
    std::string t = trimmed(text_);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // "42px" leaves end at the p, and a number too big for 64 bits sets errno; both give nothing,
    // where asInt would give 42 or the int limit.
    if (errno != 0 || end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

std::optional<double> Value::toReal() const
{
    if (type_ == Type::Real) return real_;
    if (type_ == Type::Integer) return static_cast<double>(int_);
    if (type_ != Type::String) return std::nullopt;
    std::string t = trimmed(text_);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

const Value::Array& Value::asArray() const
{
    return array_ ? *array_ : emptyArray;
}
const Value::Dictionary& Value::asDictionary() const
{
    return dict_ ? *dict_ : emptyDictionary;
}

Value::Array& Value::mutableArray()
{
    // A value of another type becomes an empty array and loses its old content.
    if (type_ != Type::Array) *this = Value(Array{});
    // Another Value still shares this storage, so it is cloned before the caller changes it. Do
    // not keep the returned reference across a later copy of this value: that copy would share the
    // storage and show edits made through the reference.
    if (array_.use_count() > 1) array_ = std::make_shared<Array>(*array_);
    return *array_;
}

Value::Dictionary& Value::mutableDictionary()
{
    if (type_ != Type::Dictionary) *this = Value(Dictionary{});
    // Splits shared storage in the same way as mutableArray.
    if (dict_.use_count() > 1) dict_ = std::make_shared<Dictionary>(*dict_);
    return *dict_;
}

const Value& Value::operator[](const std::string& key) const
{
    if (!dict_) return null();
    auto it = dict_->find(key);
    return it == dict_->end() ? null() : it->second;
}

const Value& Value::at(size_t index) const
{
    if (!array_ || index >= array_->size()) return null();
    return (*array_)[index];
}

size_t Value::size() const
{
    // Counts container elements only; text has size 0 whatever its length.
    if (array_) return array_->size();
    if (dict_) return dict_->size();
    return 0;
}

bool Value::contains(const std::string& key) const
{
    return dict_ && dict_->count(key) > 0;
}

}  // namespace engine

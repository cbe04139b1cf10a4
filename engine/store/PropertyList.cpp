#include "engine/store/PropertyList.h"

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace engine {

namespace {

// Line and column of a byte offset, for error messages.
std::string where(const std::string& text, ptrdiff_t offset)
{
    int line = 1, column = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

struct Reader {
    const std::string& text;
    const std::string& name;
    std::string error;

    void fail(const pugi::xml_node& node, const std::string& what)
    {
        if (!error.empty()) return;
        error = name + ": " + where(text, node.offset_debug()) + ": " + what;
    }

    Value read(const pugi::xml_node& node, int depth)
    {
        if (depth > 256) {
            fail(node, "nesting too deep");
            return {};
        }
        std::string tag = node.name();
        if (tag == "string" || tag == "integer" || tag == "real" || tag == "date" || tag == "data")
            return Value(std::string(node.text().get()));
        if (tag == "true") return Value(std::string("true"));
        if (tag == "false") return Value(std::string("false"));
        if (tag == "array") {
            Value::Array items;
            for (auto child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                items.push_back(read(child, depth + 1));
                if (!error.empty()) return {};
            }
            return Value(std::move(items));
        }
        if (tag == "dict") {
            Value::Dictionary dict;
            std::string key;
            bool haveKey = false;
            for (auto child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                if (std::string(child.name()) == "key") {
                    if (haveKey) {
                        fail(child, "key \"" + key + "\" has no value");
                        return {};
                    }
                    key = child.text().get();
                    haveKey = true;
                    continue;
                }
                if (!haveKey) {
                    fail(child, "<" + std::string(child.name()) + "> without a <key> in a dictionary");
                    return {};
                }
                Value v = read(child, depth + 1);
                if (!error.empty()) return {};
                dict[key] = std::move(v);
                haveKey = false;
            }
            if (haveKey) {
                fail(node, "key \"" + key + "\" has no value");
                return {};
            }
            return Value(std::move(dict));
        }
        fail(node, "unknown element <" + tag + ">");
        return {};
    }
};

void writeValue(std::ostringstream& out, const Value& v, int indent)
{
    std::string pad(indent, '\t');
    auto escape = [](const std::string& s) {
        std::string r;
        for (char c : s) {
            if (c == '&') r += "&amp;";
            else if (c == '<') r += "&lt;";
            else if (c == '>') r += "&gt;";
            else r += c;
        }
        return r;
    };
    if (v.isDictionary()) {
        out << pad << "<dict>\n";
        for (auto& [k, child] : v.asDictionary()) {
            out << pad << "\t<key>" << escape(k) << "</key>\n";
            writeValue(out, child, indent + 1);
        }
        out << pad << "</dict>\n";
    } else if (v.isArray()) {
        out << pad << "<array>\n";
        for (auto& child : v.asArray()) writeValue(out, child, indent + 1);
        out << pad << "</array>\n";
    } else {
        out << pad << "<string>" << escape(v.asString()) << "</string>\n";
    }
}

}  // namespace

PropertyListResult PropertyList::parse(const std::string& xml, const std::string& name)
{
    PropertyListResult result;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = name + ": " + where(xml, parsed.offset) + ": " + parsed.description();
        return result;
    }
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node top;
    if (root) {
        for (auto child : root.children())
            if (child.type() == pugi::node_element) {
                top = child;
                break;
            }
    } else {
        top = doc.document_element();
    }
    if (!top) {
        result.error = name + ": no property list in the file";
        return result;
    }
    Reader reader{xml, name, {}};
    result.value = reader.read(top, 0);
    result.error = reader.error;
    if (!result.ok()) result.value = Value();
    return result;
}

PropertyListResult PropertyList::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Value(), path + ": cannot be read"};
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

std::string PropertyList::write(const Value& value)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, value, 0);
    out << "</plist>\n";
    return out.str();
}

}  // namespace engine

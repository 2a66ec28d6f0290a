/*
 * Reads the children of the dictionary in pairs, a key element and then its value element, into a
 * map that the getters query by type. A fault found on the way ends the parse with no list at all,
 * not a partial one. The getters do not fail: a missing key or a value of another kind gives the
 * fallback or an empty string.
 */
#include "engine/render/particles/PropertyList.h"

#include <cmath>
#include <cstring>
#include <tinyxml2.h>

namespace eng {
namespace {

// A tag not handled here is no error: the kind stays Other, so has() finds the key while number()
// and string() treat it as missing.
std::optional<PropertyListValue> readValue(const tinyxml2::XMLElement& e, std::string& error) {
    const char* tag = e.Name();
    PropertyListValue v;
    if (std::strcmp(tag, "real") == 0 || std::strcmp(tag, "integer") == 0) {
        v.kind = PropertyListValue::Kind::Number;
        if (e.QueryDoubleText(&v.number) != tinyxml2::XML_SUCCESS) {
            error = std::string("<") + tag + "> holds no number";
            return std::nullopt;
        }
    } else if (std::strcmp(tag, "true") == 0 || std::strcmp(tag, "false") == 0) {
        v.kind = PropertyListValue::Kind::Number;
        v.number = tag[0] == 't' ? 1 : 0;
    } else if (std::strcmp(tag, "string") == 0) {
        v.kind = PropertyListValue::Kind::String;
        // GetText gives null for an empty element, and the text then stays empty.
        if (const char* t = e.GetText()) v.text = t;
    }
    return v;
}

} // namespace

std::optional<PropertyList> PropertyList::parse(const std::string& xml, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not well-formed XML (") + doc.ErrorStr() + ")";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The plist wrapper is optional: a dictionary as the root element is accepted too.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), "dict") != 0) {
        error = "not a property list holding a dictionary";
        return std::nullopt;
    }
    PropertyList list;
    for (const tinyxml2::XMLElement* k = root->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) {
            error = std::string("<") + k->Name() + "> where a <key> belongs";
            return std::nullopt;
        }
        const tinyxml2::XMLElement* valueElement = k->NextSiblingElement();
        const char* key = k->GetText();
        if (!valueElement) {
            error = std::string("key \"") + (key ? key : "") + "\" has no value";
            return std::nullopt;
        }
        std::optional<PropertyListValue> v = readValue(*valueElement, error);
        if (!v) {
            error = std::string("key \"") + (key ? key : "") + "\": " + error;
            return std::nullopt;
        }
        // A repeated key overwrites the earlier entry, so the last value counts.
        list.values_[key ? key : ""] = std::move(*v);
        // Step onto the value, so that the loop's own advance lands on the next key. Otherwise the
        // value would be read as a key and rejected.
        k = valueElement;
    }
    return list;
}

double PropertyList::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.kind != PropertyListValue::Kind::Number) return fallback;
    // "nan" and "inf" read as numbers, but no particle setting means them.
    return std::isfinite(it->second.number) ? it->second.number : fallback;
}

std::string PropertyList::string(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == PropertyListValue::Kind::String ? it->second.text
                                                                                     : std::string{};
}

} // namespace eng

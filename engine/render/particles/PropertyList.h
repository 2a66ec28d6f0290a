#pragma once
// The flat top-level dictionary of an Apple XML property list, as particle-designer files write
// it: each key with a number (<real>, <integer>, <true/>, <false/>) or a string. Nested arrays,
// dictionaries and data are kept only as "present", since no particle key uses them.

#include <optional>
#include <string>
#include <unordered_map>

namespace eng {

struct PropertyListValue {
    enum class Kind { Number, String, Other };
    Kind kind = Kind::Other;
    double number = 0;
    std::string text;
};

class PropertyList {
  public:
    // Parses XML text. On failure returns nothing and says why in `error`.
    static std::optional<PropertyList> parse(const std::string& xml, std::string& error);

    [[nodiscard]] bool has(const std::string& key) const { return values_.count(key) != 0; }
    // A number key's value; `fallback` when the key is missing or holds no number.
    [[nodiscard]] double number(const std::string& key, double fallback) const;
    // A string key's value; empty when the key is missing or holds no string.
    [[nodiscard]] std::string string(const std::string& key) const;

  private:
    std::unordered_map<std::string, PropertyListValue> values_;
};

} // namespace eng

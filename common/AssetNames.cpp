/*
 * Puts a number into a name pattern; one without "%d" comes back unchanged.
 */
#include "common/AssetNames.h"

namespace salon {
std::string NumberedName(const NumberedNames& names, int n) {
    std::string name(names.pattern);
    if (const size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(n));
    return name;
}

} // namespace salon

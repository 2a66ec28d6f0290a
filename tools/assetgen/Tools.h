#pragma once
// External programs and folders the generator uses, as the build passes them in.

#include <string>

namespace ag {

struct Tools {
    std::string lame = "lame";
    std::string espeak = "espeak-ng";
    std::string fontDir = "/usr/share/fonts/truetype/liberation";
    std::string workDir = "/tmp";
};

} // namespace ag

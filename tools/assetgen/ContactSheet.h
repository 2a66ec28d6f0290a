#pragma once
// Contact sheets (every picture of a folder with its name under it) and composed scene previews
// (pictures placed as the scenes place them), for looking at the stand-ins as a whole.

#include <string>
#include <vector>

namespace ag {

int drawContactSheets(const std::vector<std::string>& manifests, const std::vector<std::string>& roots,
                      const std::string& outDir, const std::string& previewsFile);

} // namespace ag

#pragma once
// One picture of many: the screenshots of a run side by side, in reading order, each shrunk to
// the same cell, so a parent or a reviewer sees a whole play-through at a glance.

#include <string>
#include <vector>

namespace salon {
// Writes the sheet as a PNG at `out`; a picture that cannot be read leaves its cell grey (and is
// logged). False when there is nothing to show or the sheet cannot be written.
bool WriteContactSheet(const std::vector<std::string>& pictures, const std::string& out, int columns = 6,
                       int cellWidth = 180);

} // namespace salon

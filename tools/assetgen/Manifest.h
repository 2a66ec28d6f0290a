#pragma once
// One manifest per resource folder: every asset of the folder with its size and drawing recipe.
// A big folder may be split into "<Folder>.txt" and "<Folder>-<part>.txt" files; they all write
// into <Folder> and are generated together.
//
// Line format (blank lines and anything from a word starting with "#" on are ignored):
//   <name> <W>x<H>|- <recipe> [key=value ...]
// A name holding "%d" is expanded over the numbers in `items=` (e.g. items=0-5 or items=1,4-19);
// every "%d" in the other values is replaced by the same number, and `item` is set to it.
// Values with spaces are quoted: label="Loading ads".

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ag {

enum class Kind { Png, Jpeg, Sound, Particle, Font };

struct Entry {
    std::string folder;
    std::string name;
    Kind kind = Kind::Png;
    int width = 0;
    int height = 0;
    std::string recipe;
    std::map<std::string, std::string> params;
    int line = 0;
};

const char* kindName(Kind k);

// The resource folder a manifest writes into: its file name without ".txt" and without any
// "-<part>" suffix.
std::string manifestFolder(const std::string& path);

// Reads one manifest file into the entries of manifestFolder(path). Throws std::runtime_error
// naming the file and line on a malformed line.
std::vector<Entry> readManifest(const std::string& path);

// Expands "1-5", "0,2-4" into numbers.
std::vector<int> parseItemRanges(const std::string& text);

} // namespace ag

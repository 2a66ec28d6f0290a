/*
 * Reads a manifest line by line into entries, one per file to be made. Each line is split into
 * tokens, its file type is taken from the name's extension, and the remaining tokens become
 * key=value parameters. A name holding %d is then expanded into one entry per number in items.
 * Errors are thrown with the path and line number, and the first one ends the reading.
 */
#include "Manifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ag {
namespace {

// Quotes may open anywhere in a token and are dropped, so text="hi there" becomes the single token
// text=hi there. `any` records that a token has begun even if it is still empty, which lets ""
// count as one.
std::vector<std::string> splitTokens(const std::string& line, const std::string& where) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A # starts a comment only where a token would begin, so color=#F7A8C4 stays whole.
            any = true;
        } else if (!quoted && c == '#' && !any) {
            break;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted) throw std::runtime_error(where + ": unclosed quote");
    if (any) out.push_back(cur);
    return out;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // Moves past the inserted text, so a replacement that contains `from` is not replaced again.
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
    return s;
}

Kind kindOf(const std::string& name, const std::string& where) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        // The match is case-sensitive, and a name that is nothing but the extension is refused.
        return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".png")) return Kind::Png;
    if (ends(".jpg")) return Kind::Jpeg;
    if (ends(".mp3")) return Kind::Sound;
    if (ends(".plist")) return Kind::Particle;
    if (ends(".ttf")) return Kind::Font;
    throw std::runtime_error(where + ": unknown file type of " + name);
}

} // namespace

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Png:
        return "picture";
    case Kind::Jpeg:
        return "picture";
    case Kind::Sound:
        return "sound";
    case Kind::Particle:
        return "particle";
    case Kind::Font:
        return "font";
    }
    return "?";
}

// Both ends of a range count, so "1-3,7" gives 1, 2, 3, 7. Order and repeats are kept, and a range
// that runs backwards gives nothing.
std::vector<int> parseItemRanges(const std::string& text) {
    std::vector<int> out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ',')) {
        const size_t dash = part.find('-');
        const int a = std::stoi(part.substr(0, dash));
        const int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
        for (int i = a; i <= b; ++i)
            out.push_back(i);
    }
    return out;
}

std::string manifestFolder(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    // Drops everything from the first dash, so ui-extra.txt and ui.txt both belong to folder ui.
    // Without a dash the whole stem is used.
    return stem.substr(0, stem.find('-'));
}

std::vector<Entry> readManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    const std::string folder = manifestFolder(path);
    std::vector<Entry> out;
    std::string line;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = path + ":" + std::to_string(number);
        const std::vector<std::string> tok = splitTokens(line, where);
        if (tok.empty()) continue;
        if (tok.size() < 3)
            throw std::runtime_error(where + ": expected <name> <size> <recipe> [key=value...]");
        Entry e;
        e.folder = folder;
        e.name = tok[0];
        e.kind = kindOf(e.name, where);
        e.recipe = tok[2];
        e.line = number;
        if (tok[1] != "-") {
            const size_t x = tok[1].find('x');
            if (x == std::string::npos) throw std::runtime_error(where + ": size must be WxH or -");
            e.width = std::stoi(tok[1].substr(0, x));
            e.height = std::stoi(tok[1].substr(x + 1));
        } else if (e.kind == Kind::Png || e.kind == Kind::Jpeg) {
            throw std::runtime_error(where + ": a picture needs a size");
        }
        for (size_t i = 3; i < tok.size(); ++i) {
            const size_t eq = tok[i].find('=');
            if (eq == std::string::npos)
                throw std::runtime_error(where + ": expected key=value, got " + tok[i]);
            // Splits at the first equals sign, so a value may contain more of them. A repeated key
            // keeps its last value.
            e.params[tok[i].substr(0, eq)] = tok[i].substr(eq + 1);
        }
        if (e.name.find("%d") == std::string::npos) {
            out.push_back(std::move(e));
            continue;
        }
        auto items = e.params.find("items");
        if (items == e.params.end()) throw std::runtime_error(where + ": a name with %d needs items=");
        // Each number fills in %d in the name and in all values: pic%d.png with items=1-2 and
        // label=No%d gives pic1.png with label No1, then pic2.png with label No2.
        for (int n : parseItemRanges(items->second)) {
            Entry one = e;
            const std::string num = std::to_string(n);
            one.name = replaceAll(e.name, "%d", num);
            for (auto& [k, v] : one.params)
                v = replaceAll(v, "%d", num);
            one.params.erase("items");
            // Recipes get their own number as item, in place of the list they came from.
            one.params["item"] = num;
            out.push_back(std::move(one));
        }
    }
    return out;
}

} // namespace ag

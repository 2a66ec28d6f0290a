// salon_assetgen: draws the game's stand-in pictures, sounds, particle files and font from the
// manifests in tools/assetgen/manifest/.
//
//   salon_assetgen generate <manifest>... --out <dir> [--only name,name] [tool options]
//     (the manifests of one folder: <Folder>.txt and its <Folder>-<part>.txt files)
//   salon_assetgen list <manifest>... [--output <file>]
//   salon_assetgen sheets <manifest>... --root <dir>... --output <dir> [--previews <file>]
// Tool options: --lame <path> --espeak <path> --font-dir <dir> --work <dir>

#include "ContactSheet.h"
#include "Draw.h"
#include "Generate.h"
#include "Manifest.h"
#include "Tools.h"
#include "Writers.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using namespace ag;

namespace {

struct Args {
    std::string command;
    std::vector<std::string> manifests;
    std::string out, output, previews;
    std::vector<std::string> roots;
    std::set<std::string> only;
    Tools tools;
};

Args parse(int argc, char** argv) {
    Args a;
    if (argc < 2) throw std::runtime_error("usage: salon_assetgen generate|list|sheets ...");
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string s = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(s + " needs a value");
            return argv[++i];
        };
        if (s == "--out")
            a.out = value();
        else if (s == "--output")
            a.output = value();
        else if (s == "--previews")
            a.previews = value();
        else if (s == "--root")
            a.roots.push_back(value());
        else if (s == "--lame")
            a.tools.lame = value();
        else if (s == "--espeak")
            a.tools.espeak = value();
        else if (s == "--font-dir")
            a.tools.fontDir = value();
        else if (s == "--work")
            a.tools.workDir = value();
        else if (s == "--only") {
            std::stringstream ss(value());
            std::string n;
            while (std::getline(ss, n, ','))
                a.only.insert(n);
        } else if (s.rfind("--", 0) == 0)
            throw std::runtime_error("unknown option " + s);
        else
            a.manifests.push_back(s);
    }
    return a;
}

int generate(const Args& a) {
    if (a.manifests.empty() || a.out.empty()) throw std::runtime_error("generate <manifest>... --out <dir>");
    const auto start = std::chrono::steady_clock::now();
    // The parts of one folder are generated together, so a name may be listed only once per
    // folder and the stale-file sweep below knows every name the folder keeps.
    const std::string folder = manifestFolder(a.manifests.front());
    std::vector<Entry> entries;
    std::set<std::string> names;
    for (const std::string& m : a.manifests) {
        if (manifestFolder(m) != folder) throw std::runtime_error(m + ": not a manifest of " + folder);
        for (Entry& e : readManifest(m)) {
            if (!names.insert(e.name).second) throw std::runtime_error(m + ": " + e.name + " listed twice");
            entries.push_back(std::move(e));
        }
    }
    if (entries.empty()) return 0;
    const fs::path dir = fs::path(a.out) / folder;
    fs::create_directories(dir);
    fs::create_directories(a.tools.workDir);
    int written = 0;
    for (const Entry& e : entries) {
        if (!a.only.empty() && !a.only.count(e.name)) continue;
        if (!writeFile((dir / e.name).string(), makeFile(e, a.tools)))
            throw std::runtime_error("cannot write " + (dir / e.name).string());
        ++written;
    }
    // A name taken out of the manifest must not linger as a stale stand-in.
    if (a.only.empty()) {
        for (const auto& f : fs::directory_iterator(dir)) {
            if (f.is_regular_file() && !names.count(f.path().filename().string())) fs::remove(f.path());
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << folder << ": " << written << " files in " << secs << " s\n";
    return 0;
}

int list(const Args& a) {
    std::ostringstream out;
    out << "folder\tname\tkind\tsize\trecipe\n";
    for (const std::string& m : a.manifests) {
        for (const Entry& e : readManifest(m)) {
            out << e.folder << '\t' << e.name << '\t' << kindName(e.kind) << '\t';
            if (e.width)
                out << e.width << 'x' << e.height;
            else
                out << '-';
            out << '\t' << e.recipe << '\n';
        }
    }
    if (a.output.empty())
        std::cout << out.str();
    else if (!writeFile(a.output, out.str()))
        throw std::runtime_error("cannot write " + a.output);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Args a = parse(argc, argv);
        setFontDir(a.tools.fontDir);
        if (a.command == "generate") return generate(a);
        if (a.command == "list") return list(a);
        if (a.command == "sheets") return drawContactSheets(a.manifests, a.roots, a.output, a.previews);
        throw std::runtime_error("unknown command " + a.command);
    } catch (const std::exception& e) {
        std::cerr << "salon_assetgen: " << e.what() << "\n";
        return 1;
    }
}

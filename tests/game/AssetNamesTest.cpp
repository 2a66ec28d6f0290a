// Every file name the game's code asks for is found through the game's own search folders and
// reads as what it is. The names come from the code itself: every file-name literal in the game's
// sources, and the numbered and built names the screens list (app/GameAssetNames.h). So a screen
// that lands with new names is checked without anyone listing them again.

#include "app/GameAssetNames.h"
#include "app/SalonApp.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/particles/ParticleFile.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace salon;

namespace fs = std::filesystem;

namespace {

// A string literal of the sources and where it stands.
struct Literal {
    std::string text;
    std::string where; // "menus/HomeScreen.cpp:66"
};

// The contents of the string literals in C++ source `text`, outside comments and character
// literals. Adjacent literals are not joined: file names are written in one piece.
std::vector<Literal> stringLiterals(const std::string& text, const std::string& file) {
    std::vector<Literal> out;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            --i;
        } else if (c == '/' && next == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') ++line;
            ++i;
        } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
            // A raw string: R"delim( ... )delim", quotes and all.
            const size_t open = text.find('(', i);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const size_t end = text.find(close, open);
            if (end == std::string::npos) break;
            const std::string value = text.substr(open + 1, end - open - 1);
            out.push_back({value, file + ":" + std::to_string(line)});
            line += static_cast<int>(std::count(value.begin(), value.end(), '\n'));
            i = end + close.size() - 1;
        } else if (c == '\'' || c == '"') {
            std::string value;
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                value += text[i];
            }
            if (c == '"') out.push_back({value, file + ":" + std::to_string(line)});
        }
    }
    return out;
}

bool hasAssetExtension(const std::string& name) {
    static const std::vector<std::string> extensions = {".png", ".jpg", ".mp3", ".plist", ".ttf"};
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& e) {
        return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    });
}

// File-name literals of the game's sources: whole names, and "%d" patterns of numbered names.
struct SourceNames {
    std::map<std::string, std::string> names;    // name -> first place it is written
    std::map<std::string, std::string> patterns; // pattern -> first place it is written
};

const SourceNames& sourceNames() {
    static const SourceNames found = [] {
        SourceNames s;
        std::stringstream dirs(SALON_GAME_DIRS);
        std::string dir;
        while (std::getline(dirs, dir, ',')) {
            const fs::path root = fs::path(SALON_SOURCE_DIR) / dir;
            if (!fs::is_directory(root)) continue; // a part of the game not written yet
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                const std::string file = fs::relative(entry.path(), SALON_SOURCE_DIR).string();
                for (const Literal& l : stringLiterals(text.str(), file)) {
                    // Paths (a leading '/') are files on the device, not the game's resources.
                    if (!hasAssetExtension(l.text) || l.text.front() == '/') continue;
                    auto& into = l.text.find('%') == std::string::npos ? s.names : s.patterns;
                    into.emplace(l.text, l.where);
                }
            }
        }
        return s;
    }();
    return found;
}

// Every name the game's code loads, with where it comes from.
std::map<std::string, std::string> namesTheGameLoads() {
    std::map<std::string, std::string> names = sourceNames().names;
    for (const std::string& written : WrittenFileNames())
        names.erase(written);
    for (const std::string& built : BuiltAssetNames())
        names.emplace(built, "app/GameAssetNames.cpp");
    return names;
}

enum class FileKind { Picture, Sound, Particle, Font };

FileKind kindOf(const std::string& name) {
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".mp3") return FileKind::Sound;
    if (ext == ".plist") return FileKind::Particle;
    if (ext == ".ttf") return FileKind::Font;
    return FileKind::Picture;
}

} // namespace

TEST(StringLiterals, SkipCommentsAndCharactersAndReadEscapesAndRawStrings) {
    const std::string code = "// \"Commented.png\"\n"
                             "x = '\"'; f(\"Real one.png\"); /* \"Block.png\"\n */ g(\"a\\\"b.png\");\n"
                             "j = R\"x(\"Raw.png\"\n)x\"; h(\"After.png\");\n";
    const std::vector<Literal> found = stringLiterals(code, "f.cpp");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].text, "Real one.png");
    EXPECT_EQ(found[0].where, "f.cpp:2");
    EXPECT_EQ(found[1].text, "a\"b.png");
    EXPECT_EQ(found[1].where, "f.cpp:3");
    EXPECT_EQ(found[2].text, "\"Raw.png\"\n");
    EXPECT_EQ(found[3].text, "After.png");
    EXPECT_EQ(found[3].where, "f.cpp:5");
}

TEST(NumberedName, PutsTheNumberWhereThePatternSays) {
    EXPECT_EQ(NumberedName({"Level_%d.png", 1, 7}, 7), "Level_7.png");
    EXPECT_EQ(NumberedName({"DressupDress1%d.png", 0, 5}, 0), "DressupDress10.png");
}

// A pattern written in the sources but missing from NumberedAssetFamilies() would leave its
// names unchecked.
TEST(AssetNames, EveryNumberedPatternInTheSourcesIsAListedFamily) {
    std::set<std::string> listed;
    for (const NumberedNames& f : NumberedAssetFamilies()) {
        EXPECT_NE(f.pattern.find("%d"), std::string_view::npos) << f.pattern;
        EXPECT_LE(f.first, f.last) << f.pattern;
        listed.emplace(f.pattern);
    }
    for (const auto& [pattern, where] : sourceNames().patterns)
        EXPECT_TRUE(listed.count(pattern))
            << where << ": \"" << pattern
            << "\" is not among NumberedAssetFamilies() in app/GameAssetNames.cpp";
}

class GameFiles : public ::testing::TestWithParam<FileKind> {
  protected:
    void SetUp() override {
        eng::Director::resetForTests();
        UseResourceFolders(eng::Director::get().getFileUtils());
        ASSERT_TRUE(fs::is_directory(fs::path(SALON_GENERATED_ASSETS) / "Common"))
            << "no stand-in assets in " << SALON_GENERATED_ASSETS << " (build the salon_assets target)";
    }
    void TearDown() override { eng::Director::resetForTests(); }
};

TEST_P(GameFiles, EveryNameTheCodeLoadsResolvesToAReadableFile) {
    const FileKind kind = GetParam();
    const eng::FileUtils& files = eng::Director::get().getFileUtils();
    std::unique_ptr<eng::SdlMixerAudio> mixer;
    if (kind == FileKind::Sound) {
        mixer = std::make_unique<eng::SdlMixerAudio>();
        ASSERT_TRUE(mixer->isDeviceOpen()) << "the dummy audio device did not open";
    }
    if (kind == FileKind::Font) {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }

    int checked = 0;
    for (const auto& [name, where] : namesTheGameLoads()) {
        if (kindOf(name) != kind) continue;
        ++checked;
        const std::string path = files.fullPathFor(name);
        if (path.empty()) {
            ADD_FAILURE() << where << ": \"" << name
                          << "\" is in no resource folder (add it to a manifest; a file "
                          << "the game writes itself goes into WrittenFileNames() in app/GameAssetNames.cpp)";
            continue;
        }
        switch (kind) {
        case FileKind::Picture: {
            SDL_Surface* s = IMG_Load(path.c_str());
            EXPECT_TRUE(s && s->w > 0 && s->h > 0) << where << ": " << path << ": " << IMG_GetError();
            SDL_FreeSurface(s);
            break;
        }
        case FileKind::Sound: {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            EXPECT_TRUE(chunk && chunk->alen > 0) << where << ": " << path << ": " << Mix_GetError();
            if (chunk) Mix_FreeChunk(chunk);
            break;
        }
        case FileKind::Particle: {
            const std::optional<eng::ParticleFile> f = eng::loadParticleFile(name);
            EXPECT_TRUE(f && f->texture && !f->texture->isStandIn())
                << where << ": " << path << " does not load with its picture";
            break;
        }
        case FileKind::Font: {
            TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
            EXPECT_TRUE(font) << where << ": " << path << ": " << TTF_GetError();
            if (font) TTF_CloseFont(font);
            break;
        }
        }
    }
    if (kind == FileKind::Font) TTF_Quit();
    // The game loads files of every kind; none found means the sources were not read.
    EXPECT_GT(checked, 0) << "no names of this kind in the sources under " << SALON_SOURCE_DIR;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GameFiles,
                         ::testing::Values(FileKind::Picture, FileKind::Sound, FileKind::Particle,
                                           FileKind::Font),
                         [](const ::testing::TestParamInfo<FileKind>& p) {
                             switch (p.param) {
                             case FileKind::Picture:
                                 return std::string("Pictures");
                             case FileKind::Sound:
                                 return std::string("Sounds");
                             case FileKind::Particle:
                                 return std::string("Particles");
                             case FileKind::Font:
                                 return std::string("Fonts");
                             }
                             return std::string("Other");
                         });

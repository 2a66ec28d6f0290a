// The same manifest gives byte-identical files: a rebuild changes nothing an artist or a reviewer
// would have to look at again. The generator runs twice, into two fresh folders with their own
// scratch space, for a few folders that together cover every kind of file it writes.

#include "tests/engine/TempDir.h"
#include "tests/tools/AssetTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

struct GenerationCase {
    std::string folder;
    // Only these names ("" for the whole folder), to keep the slow sounds short.
    std::string only;
};

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// Runs the generator for `c` into `out`; the generator's output goes to `log`.
int generate(const GenerationCase& c, const std::filesystem::path& out, const std::filesystem::path& log) {
    std::string cmd = quoted(SALON_ASSETGEN) + " generate";
    const auto manifests = assettest::manifestsByFolder();
    for (const std::string& m : manifests.at(c.folder))
        cmd += " " + quoted(m);
    cmd += " --out " + quoted(out.string()) + " --work " + quoted((out / "work").string());
    cmd += " --lame " + quoted(SALON_LAME) + " --espeak " + quoted(SALON_ESPEAK) + " --font-dir " +
           quoted(SALON_FONT_DIR);
    if (!c.only.empty()) cmd += " --only " + quoted(c.only);
    cmd += " > " + quoted(log.string()) + " 2>&1";
    return std::system(cmd.c_str());
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    if (!std::filesystem::is_directory(dir)) return out;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(f.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out[f.path().filename().string()] = bytes.str();
    }
    return out;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class Generation : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, GivesTheSameBytesTwice) {
    const GenerationCase& c = GetParam();
    if (!assettest::manifestsByFolder().count(c.folder)) GTEST_SKIP() << "no manifest for " << c.folder;
    engtest::TempDir first, second;
    ASSERT_EQ(generate(c, first.path(), first.path() / "log.txt"), 0) << readAll(first.path() / "log.txt");
    ASSERT_EQ(generate(c, second.path(), second.path() / "log.txt"), 0) << readAll(second.path() / "log.txt");

    const auto a = filesIn(first.path() / c.folder), b = filesIn(second.path() / c.folder);
    ASSERT_FALSE(a.empty()) << "nothing generated for " << c.folder;
    std::set<std::string> expected;
    std::stringstream only(c.only);
    for (std::string n; std::getline(only, n, ',');)
        expected.insert(n);
    for (const ag::Entry& e : assettest::allEntries())
        if (c.only.empty() && e.folder == c.folder) expected.insert(e.name);
    std::set<std::string> namesA;
    for (const auto& [name, bytes] : a)
        namesA.insert(name);
    EXPECT_EQ(namesA, expected);
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name << " was written only once";
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between two runs";
    }
}

// Pictures (PNG and JPEG), particle files with an embedded picture, and sounds of each way they
// are made (synthesised clicks, seeded noise, speech).
INSTANTIATE_TEST_SUITE_P(Folders, Generation,
                         ::testing::Values(GenerationCase{"Icon_Ad", ""}, GenerationCase{"LevelScreen", ""},
                                           GenerationCase{"Particles", ""},
                                           GenerationCase{"Sounds",
                                                          "Other button.mp3,Spa_shower.mp3,good.mp3"}),
                         [](const ::testing::TestParamInfo<GenerationCase>& p) { return p.param.folder; });

// The settings store and file lookup: what survives a restart and which file a name finds.
#include "TempDir.h"
#include "TestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

#include <filesystem>
#include <fstream>

using namespace eng;
using engtest::EngineTest;
using engtest::TempDir;

namespace {
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
std::string readAll(const std::string& path) {
    return FileUtils::readFile(path).value_or("<none>");
}
} // namespace

class SettingsTest : public EngineTest {
  protected:
    TempDir dir;
    std::vector<std::string> logged;
    void SetUp() override {
        EngineTest::SetUp();
        setLogSink([this](const std::string& l) { logged.push_back(l); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(SettingsTest, ValuesSurviveAReopen) {
    Settings s;
    s.open(dir.file("settings.txt"));
    EXPECT_FALSE(s.getBool("isFirstTime"));
    EXPECT_EQ(s.getInt("UnlockLevel"), 0);
    s.setBool("isFirstTime", true);
    s.setBool("remove_ads", false);
    s.setInt("UnlockLevel", 5);
    s.setInt("NewOpenLevel", -3);
    ASSERT_TRUE(s.flush());

    Settings again;
    again.open(dir.file("settings.txt"));
    EXPECT_TRUE(again.getBool("isFirstTime"));
    EXPECT_FALSE(again.getBool("remove_ads"));
    EXPECT_TRUE(again.has("remove_ads"));
    EXPECT_EQ(again.getInt("UnlockLevel"), 5);
    EXPECT_EQ(again.getInt("NewOpenLevel"), -3);
    EXPECT_EQ(again.entries().size(), 4u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsTest, CorruptFileIsReportedOnceKeptAsideAndReadAsEmpty) {
    const std::vector<std::string> damaged = {
        "garbage\x01\x02",
        "# salon settings v1\nint UnlockLevel=12abc\n",
        "# salon settings v1\nbool isFirstTime=maybe\n",
        "# salon settings v1\nfloat x=1\n",
        "",
    };
    for (const auto& text : damaged) {
        logged.clear();
        writeFile(dir.file("settings.txt"), text);
        Settings s;
        s.open(dir.file("settings.txt"));
        EXPECT_TRUE(s.entries().empty()) << text;
        EXPECT_EQ(logged.size(), 1u) << text;
        EXPECT_EQ(readAll(dir.file("settings.txt.corrupt")), text);
        // The next write replaces it with a clean file.
        s.setInt("UnlockLevel", 2);
        ASSERT_TRUE(s.flush());
        Settings again;
        again.open(dir.file("settings.txt"));
        EXPECT_EQ(again.getInt("UnlockLevel"), 2);
    }
}

TEST_F(SettingsTest, FailedWriteKeepsThePreviousFile) {
    Settings s;
    s.open(dir.file("settings.txt"));
    s.setInt("UnlockLevel", 3);
    ASSERT_TRUE(s.flush());
    const std::string before = readAll(dir.file("settings.txt"));
    // Make the rename fail: a folder stands where the temporary file would be renamed to.
    Settings broken;
    broken.open(dir.file("as-folder"));
    std::filesystem::create_directories(dir.file("as-folder"));
    broken.setInt("UnlockLevel", 9);
    EXPECT_FALSE(broken.flush());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(readAll(dir.file("settings.txt")), before);
    // No half-written temporary is left behind.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos);
}

class FileUtilsTest : public EngineTest {
  protected:
    TempDir source, generated;
};

TEST_F(FileUtilsTest, EarlierFolderWinsThenEarlierRootWithinAFolder) {
    FileUtils f;
    f.setRoots({source.str(), generated.str()});
    f.setSearchPaths({"", "Resources", "Bath", "Common"});
    writeFile(generated.file("Common/Btnmenu.png"), "generated common");
    writeFile(generated.file("Bath/Btnmenu.png"), "generated bath");
    EXPECT_EQ(readAll(f.fullPathFor("Btnmenu.png")), "generated bath");
    FileUtils g = f; // a fresh lookup cache
    writeFile(source.file("Common/Btnmenu.png"), "artist common");
    EXPECT_EQ(readAll(g.fullPathFor("Btnmenu.png")), "generated bath");
    writeFile(source.file("Bath/Btnmenu.png"), "artist bath");
    FileUtils h;
    h.setRoots({source.str(), generated.str()});
    h.setSearchPaths({"", "Resources", "Bath", "Common"});
    EXPECT_EQ(readAll(h.fullPathFor("Btnmenu.png")), "artist bath");
    EXPECT_EQ(h.fullPathFor("absent.png"), "");
}

TEST_F(FileUtilsTest, WritableFolderListsOnlyFinishedFiles) {
    FileUtils f;
    f.setWritablePath(source.file("data"));
    EXPECT_EQ(f.getWritablePath().back(), '/');
    ASSERT_TRUE(FileUtils::writeFileAtomically(f.getWritablePath() + "Lookbella.png", "png"));
    writeFile(f.getWritablePath() + "FinalNail.png.tmp-123", "half");
    EXPECT_EQ(f.listWritable(), (std::vector<std::string>{"Lookbella.png"}));
}

TEST(RandomTest, SameSeedSameDraws) {
    Random a, b;
    a.seed(42);
    b.seed(42);
    std::vector<int> va(10), vb(10);
    for (int i = 0; i < 10; ++i) {
        va[static_cast<size_t>(i)] = a.uniformInt(0, 5);
        vb[static_cast<size_t>(i)] = b.uniformInt(0, 5);
    }
    EXPECT_EQ(va, vb);
    EXPECT_EQ(a.next32(), b.next32());
    std::vector<int> sa{1, 2, 3, 4, 5, 6}, sb = sa;
    a.shuffle(sa.begin(), sa.end());
    b.shuffle(sb.begin(), sb.end());
    EXPECT_EQ(sa, sb);
}

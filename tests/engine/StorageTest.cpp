// The settings store and file lookup: what survives a restart and which file a name finds.
#include "TempDir.h"
#include "TestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace eng;
using engtest::EngineTest;
using engtest::TempDir;

namespace {
// Exercises the settings store, file lookup and the random generator against real files in scratch
// folders. The settings tests share one pattern: put a file, link, pipe or folder in place, open a
// Settings on it, then compare the values read, the captured log lines and what is left on disk. A
// second Settings object stands in for the next launch, so what it returns has come from the file
// and not from the first object's memory. The lookup tests build folders under two roots and read
// back the file that was found, so its text tells which one won.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
// A file that cannot be read comes back as a marker text, so a comparison with expected contents
// fails with a readable message instead of throwing.
std::string readAll(const std::string& path) {
    return FileUtils::readFile(path).value_or("<none>");
}
} // namespace

// Captures the engine's log for the length of one test, so that tests can check both what was said
// and that nothing was said.
class SettingsTest : public EngineTest {
  protected:
    TempDir dir;
    std::vector<std::string> logged;
    void SetUp() override {
        // The base reset runs before the sink is set, so lines logged by the reset do not count in
        // `logged`.
        EngineTest::SetUp();
        setLogSink([this](const std::string& l) { logged.push_back(l); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, which is destroyed after the test; it has to
        // be removed before then, or a later log line would write into a dead object.
        setLogSink(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(SettingsTest, ValuesSurviveAReopen) {
    Settings s;
    s.open(dir.file("settings.txt"));
    // No file exists yet, so these reads give the defaults, false and 0. The empty log checked at
    // the end shows that a missing file is not reported as damage.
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
    // A stored false and a missing key both read as false through getBool; has() tells them apart.
    EXPECT_TRUE(again.has("remove_ads"));
    EXPECT_EQ(again.getInt("UnlockLevel"), 5);
    EXPECT_EQ(again.getInt("NewOpenLevel"), -3);
    EXPECT_EQ(again.entries().size(), 4u);
    EXPECT_TRUE(logged.empty());
}

// One file text and what opening it must give. CaseName builds the test's name from `name`,
// turning characters other than letters and digits into underscores.
struct DamagedFileCase {
    std::string name;
    std::string text;
    // The keys that must survive, and whether the file counts as damaged (logged, kept aside).
    std::map<std::string, Settings::Value> kept;
    // Damage is the default; the cases that are merely unusual, such as CRLF line ends or
    // comments, pass false.
    bool damaged = true;
};

class DamagedSettings : public SettingsTest, public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedSettings, KeepsEveryGoodKeyDropsOnlyTheBadLineAndKeepsTheFileAside) {
    const DamagedFileCase& c = GetParam();
    writeFile(dir.file("settings.txt"), c.text);
    Settings s;
    s.open(dir.file("settings.txt"));
    // Compares the whole map, so a bad line that slipped in as an extra key fails just as a lost
    // good key does.
    EXPECT_EQ(s.entries(), c.kept);
    EXPECT_TRUE(s.writable());
    if (c.damaged) {
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("settings.txt.corrupt"), std::string::npos) << logged[0];
        // The copy must match the original byte for byte, including the bad lines that the parser
        // dropped.
        EXPECT_EQ(readAll(dir.file("settings.txt.corrupt")), c.text);
    } else {
        // The streamed logged[0] is evaluated only when the check fails, and then the vector has
        // an element, so the index is valid.
        EXPECT_TRUE(logged.empty()) << logged[0];
        EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt.corrupt")));
    }
    // The next write is a clean file holding the kept keys.
    s.setInt("NewOpenLevel", 1);
    ASSERT_TRUE(s.flush());
    std::map<std::string, Settings::Value> again;
    // Parses the rewritten text directly, without open(). A true result means no line was
    // rejected, so the damage was not carried over into the new file.
    EXPECT_TRUE(Settings::parse(readAll(dir.file("settings.txt")), again));
    auto expected = c.kept;
    expected["NewOpenLevel"] = 1;
    EXPECT_EQ(again, expected);
}

// Ends in a newline, so the text a case appends starts on a line of its own.
const std::string kHead = "# salon settings v1\n";
const std::map<std::string, Settings::Value> kLevelFive = {{"UnlockLevel", 5}, {"isFirstTime", true}};

// Most damaged cases put the bad line before a good one, to show that parsing goes on after it. In
// integer_out_of_range, 99999999999 is above the 32-bit limit of 2147483647, so NewOpenLevel is
// dropped while isFirstTime on the next line is kept. In trailing_letters, 12abc is rejected whole
// and not read as 12, so UnlockLevel comes from the later line as 5. The NUL is added through
// std::string(1, '\0') because a literal converted to a string would end there. Without the header
// the keys are still kept, yet the file counts as damaged.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(
        DamagedFileCase{"crlf_line_ends",
                        "# salon settings v1\r\nint UnlockLevel=5\r\nbool isFirstTime=true\r\n", kLevelFive,
                        false},
        DamagedFileCase{"comment_and_blank_lines",
                        kHead + "\n# a note\nint UnlockLevel=5\nbool isFirstTime=true\n", kLevelFive, false},
        DamagedFileCase{"integer_out_of_range",
                        kHead + "int UnlockLevel=5\nint NewOpenLevel=99999999999\nbool isFirstTime=true\n",
                        kLevelFive},
        DamagedFileCase{"nul_byte",
                        kHead + "int UnlockLevel=5\nbool remove_ads=fa" + std::string(1, '\0') +
                            "lse\nbool isFirstTime=true\n",
                        kLevelFive},
        DamagedFileCase{"cut_off_last_line",
                        kHead + "bool isFirstTime=true\nint UnlockLevel=5\nint NewOpenLev", kLevelFive},
        DamagedFileCase{"bool_maybe",
                        kHead + "int UnlockLevel=5\nbool isFirstTime=true\nbool remove_ads=maybe\n",
                        kLevelFive},
        DamagedFileCase{"trailing_letters",
                        kHead + "int UnlockLevel=12abc\nint UnlockLevel=5\nbool isFirstTime=true\n",
                        kLevelFive},
        DamagedFileCase{"unknown_type", kHead + "float x=1\nint UnlockLevel=5\nbool isFirstTime=true\n",
                        kLevelFive},
        DamagedFileCase{"garbage", "garbage\x01\x02", {}},
        DamagedFileCase{"no_header", "int UnlockLevel=5\nbool isFirstTime=true\n", kLevelFive},
        DamagedFileCase{"empty", "", {}}),
    engtest::CaseName{});

TEST_F(SettingsTest, APathThatCannotBeReadIsNeverWrittenOverAndTheLogSaysSo) {
    // `make` puts the obstacle at the path it is given, and `said` is the part of the log line
    // that must name it.
    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string said;
    };
    // The link points at itself, so following it can never reach a file.
    const std::vector<Case> cases = {
        {"folder", [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); },
         "is a folder"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a pipe"},
        {"link_loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); },
         "cannot be followed"},
    };
    for (const Case& c : cases) {
        logged.clear();
        const std::string path = dir.file(c.name + ".txt");
        c.make(path);
        // symlink_status looks at the entry itself without following it, which the self-pointing
        // link needs. The type is compared again after flush() to show that the obstacle was not
        // replaced by a regular file.
        const auto before = std::filesystem::symlink_status(path).type();
        // A pipe must not stall the launch: open returns at once.
        Settings s;
        s.open(path);
        EXPECT_FALSE(s.writable()) << c.name;
        ASSERT_EQ(logged.size(), 1u) << c.name;
        EXPECT_NE(logged[0].find(c.said), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find("memory only"), std::string::npos) << logged[0];
        EXPECT_EQ(logged[0].find(".corrupt"), std::string::npos) << "no copy is claimed: " << logged[0];
        s.setInt("UnlockLevel", 2);
        EXPECT_EQ(s.getInt("UnlockLevel"), 2) << "play goes on with the values in memory";
        // With the path refused at open, flush() reports failure and adds no second log line, so
        // repeated saves do not fill the log.
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(logged.size(), 1u) << "said once";
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.name;
    }
    // Root reads files whatever their mode, so the locked file would open normally and the case
    // would prove nothing.
    if (::geteuid() != 0) {
        // Only without root does a mode of 000 stop a read.
        logged.clear();
        const std::string locked = dir.file("locked.txt");
        writeFile(locked, "# salon settings v1\nint UnlockLevel=5\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        Settings s;
        s.open(locked);
        EXPECT_FALSE(s.flush());
        // The mode has to be given back before reading, or readAll would return its marker instead
        // of the contents.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        EXPECT_EQ(readAll(locked), "# salon settings v1\nint UnlockLevel=5\n");
    }
}

TEST_F(SettingsTest, ALinkIsReadAndWrittenThroughToItsTarget) {
    writeFile(dir.file("real/store.txt"), "# salon settings v1\nint UnlockLevel=5\n");
    std::filesystem::create_symlink(dir.file("real/store.txt"), dir.file("settings.txt"));
    Settings s;
    s.open(dir.file("settings.txt"));
    EXPECT_EQ(s.getInt("UnlockLevel"), 5);
    // A link is worth one log line but is no obstacle: the value has been read and the flush below
    // succeeds.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("is a link"), std::string::npos) << logged[0];
    s.setInt("UnlockLevel", 6);
    ASSERT_TRUE(s.flush());
    // Renaming a new file onto the link's own path would replace the link with a regular file.
    // This check and the next show that the target was rewritten instead.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("settings.txt")));
    EXPECT_EQ(readAll(dir.file("real/store.txt")), "# salon settings v1\nint UnlockLevel=6\n");
}

TEST_F(SettingsTest, TemporariesOfAKilledWriteGoAtTheNextOpen) {
    writeFile(dir.file("settings.txt"), "# salon settings v1\nint UnlockLevel=3\n");
    // Named after the settings file with a .tmp- suffix and cut off in mid-line, as an interrupted
    // write would leave it. Its text must not affect the value read.
    writeFile(dir.file("settings.txt.tmp-999999"), "# salon settings v1\nint Unl");
    writeFile(dir.file("other.txt.tmp-999999"), "not ours");
    Settings s;
    s.open(dir.file("settings.txt"));
    EXPECT_EQ(s.getInt("UnlockLevel"), 3);
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt.tmp-999999")));
    // Cleaning up goes by the settings file's own name, so another file's temporary in the same
    // folder stays.
    EXPECT_TRUE(std::filesystem::exists(dir.file("other.txt.tmp-999999")));
}

TEST_F(SettingsTest, FailedWriteKeepsThePreviousFile) {
    Settings s;
    s.open(dir.file("settings.txt"));
    s.setInt("UnlockLevel", 3);
    ASSERT_TRUE(s.flush());
    const std::string before = readAll(dir.file("settings.txt"));
    // Make the rename fail: a folder stands where the temporary file would be renamed to.
    Settings broken;
    // Opened while nothing stands at the path, so the open succeeds quietly. The folder is created
    // afterwards, which makes the failure happen in flush() and not in open().
    broken.open(dir.file("as-folder"));
    std::filesystem::create_directories(dir.file("as-folder"));
    broken.setInt("UnlockLevel", 9);
    EXPECT_FALSE(broken.flush());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("is a folder"), std::string::npos) << logged[0];
    EXPECT_EQ(readAll(dir.file("settings.txt")), before);
    // No half-written temporary is left behind.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos);
}

TEST_F(SettingsTest, TheDamagedFilesCopyIsAlwaysANewFileNeverThroughALinkAndAtMostThree) {
    const std::string damaged = kHead + "int UnlockLevel=5\nbool remove_ads=maybe\n";
    const std::string outside = dir.file("outside/elsewhere.txt");
    writeFile(outside, "not the game's");
    // A link at the copy's name, and an older copy: neither may be written through or over.
    std::filesystem::create_symlink(outside, dir.file("settings.txt.corrupt"));
    // With the link on the first name and this file on the second, -3 is the next name free for
    // the copy.
    writeFile(dir.file("settings.txt.corrupt-2"), "an older record");
    writeFile(dir.file("settings.txt"), damaged);
    Settings s;
    s.open(dir.file("settings.txt"));
    EXPECT_EQ(s.getInt("UnlockLevel"), 5);
    EXPECT_EQ(readAll(outside), "not the game's");
    // The link must still be there as well as its target unchanged: the name counts as taken,
    // whatever it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("settings.txt.corrupt")));
    EXPECT_EQ(readAll(dir.file("settings.txt.corrupt-2")), "an older record");
    EXPECT_EQ(readAll(dir.file("settings.txt.corrupt-3")), damaged);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("settings.txt.corrupt-3"), std::string::npos) << logged[0];

    // With three kept, a fourth damaged file is still read, and no copy is made or replaced.
    logged.clear();
    // The line x=y is not an integer, so this file is damaged again, but all three copy names are
    // now in use. UnlockLevel changes from 5 to 6 to show that this newer file was the one read.
    writeFile(dir.file("settings.txt"), kHead + "int UnlockLevel=6\nint x=y\n");
    Settings again;
    again.open(dir.file("settings.txt"));
    EXPECT_EQ(again.getInt("UnlockLevel"), 6);
    EXPECT_EQ(readAll(dir.file("settings.txt.corrupt-3")), damaged);
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt.corrupt-4")));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("could not keep a copy"), std::string::npos) << logged[0];
}

TEST_F(SettingsTest, AnOversizeFileIsReadOnlyAsFarAsTheLimitAndMovedAsideOnce) {
    // Sparse: two gigabytes on paper, nothing on the disk, after a first few good lines.
    const std::string path = dir.file("settings.txt");
    writeFile(path, kHead + "int UnlockLevel=5\nbool remove_ads=true\n");
    // Growing a file with truncate fills the new part with zero bytes. The shift is done in off_t
    // because 2 << 30 is 2147483648, one more than a 32-bit int can hold.
    ASSERT_EQ(::truncate(path.c_str(), off_t{2} << 30), 0);
    Settings s;
    s.open(path);
    EXPECT_EQ(s.getInt("UnlockLevel"), 5);
    EXPECT_TRUE(s.getBool("remove_ads"));
    EXPECT_TRUE(s.writable());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("larger than"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("settings.txt.corrupt"), std::string::npos) << logged[0];
    // Moved, not copied: the next write is a small file, and the next launch reads it quietly.
    EXPECT_EQ(std::filesystem::file_size(dir.file("settings.txt.corrupt")), uintmax_t{2} << 30);
    s.setBool("isFirstTime", true);
    ASSERT_TRUE(s.flush());
    // The header and three short lines come to about 81 bytes, so 200 leaves room while still
    // ruling out any of the old padding.
    EXPECT_LT(std::filesystem::file_size(path), 200u);
    logged.clear();
    Settings again;
    again.open(path);
    EXPECT_EQ(again.getInt("UnlockLevel"), 5);
    EXPECT_TRUE(logged.empty()) << logged[0];
}

class FileUtilsTest : public EngineTest {
  protected:
    TempDir source, generated;
};

// The search goes through the folders first and tries the roots in order within each, so a root's
// rank matters only between files in the same folder.
TEST_F(FileUtilsTest, EarlierFolderWinsThenEarlierRootWithinAFolder) {
    FileUtils f;
    f.setRoots({source.str(), generated.str()});
    f.setSearchPaths({"", "Resources", "Bath", "Common"});
    writeFile(generated.file("Common/Btnmenu.png"), "generated common");
    writeFile(generated.file("Bath/Btnmenu.png"), "generated bath");
    // Both files are under the generated root; Bath comes before Common in the search paths, so
    // its file is found.
    EXPECT_EQ(readAll(f.fullPathFor("Btnmenu.png")), "generated bath");
    FileUtils g = f; // a fresh lookup cache
    writeFile(source.file("Common/Btnmenu.png"), "artist common");
    // The source root ranks first, but its file is in Common. The generated file in Bath still
    // wins, because the folder is decided before the root.
    EXPECT_EQ(readAll(g.fullPathFor("Btnmenu.png")), "generated bath");
    writeFile(source.file("Bath/Btnmenu.png"), "artist bath");
    // Set up from scratch instead of copied from f or g, so no earlier answer is carried over.
    // Bath now holds the file under both roots, and the source root decides.
    FileUtils h;
    h.setRoots({source.str(), generated.str()});
    h.setSearchPaths({"", "Resources", "Bath", "Common"});
    EXPECT_EQ(readAll(h.fullPathFor("Btnmenu.png")), "artist bath");
    EXPECT_EQ(h.fullPathFor("absent.png"), "");
}

TEST_F(FileUtilsTest, WritableFolderListsOnlyFinishedFiles) {
    FileUtils f;
    f.setWritablePath(source.file("data"));
    // The path was set without a trailing slash and is returned with one, so the lines below can
    // append file names directly.
    EXPECT_EQ(f.getWritablePath().back(), '/');
    ASSERT_TRUE(FileUtils::writeFileAtomically(f.getWritablePath() + "Lookbella.png", "png"));
    // Carries the .tmp- mark of an unfinished write, so the listing has to leave it out although
    // the file exists.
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
    // Equal here as well means that the ten draws moved both generators on by the same amount, not
    // just that the small numbers matched.
    EXPECT_EQ(a.next32(), b.next32());
    std::vector<int> sa{1, 2, 3, 4, 5, 6}, sb = sa;
    // Shuffling takes its randomness from the generator too, so two equal lists end in the same
    // order when both generators are in step.
    a.shuffle(sa.begin(), sa.end());
    b.shuffle(sb.begin(), sb.end());
    EXPECT_EQ(sa, sb);
}

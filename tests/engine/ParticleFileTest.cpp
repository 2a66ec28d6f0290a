// Reading particle-designer files: the real ones from the field, our own fixtures for what they
// do not cover, and damaged input, which must cost one log line and nothing else.
#include "ParticleTestSupport.h"

#include "engine/render/TextureCache.h"

#include <cmath>

using namespace eng;
using engtest::particleData;
using engtest::ParticleTest;

namespace {

// One row of facts that the loaded emitter must match. Each row becomes its own test, so a wrong
// value points at one file and one field.
struct RealFile {
    const char* name;
    EmitterMode mode;
    int maxParticles;
    float duration;
    BlendFunc blend;
    int textureSize; // square; 0 = the test's own particle.png
};

// Blend factors are listed source first, destination second. {kAlpha, kOne} adds the picture
// weighted by its alpha, while {kOne, kInvAlpha} is the premultiplied form of ordinary blending.
constexpr uint32_t kAlpha = gl::kSrcAlpha, kOne = gl::kOne, kInvAlpha = gl::kOneMinusSrcAlpha;
constexpr EmitterMode kGravity = EmitterMode::Gravity, kRadius = EmitterMode::Radius;

// A new row is picked up by the suite below without further code. The part of its name before the
// first dot has to be unique, because it becomes the test's name.
const RealFile kRealFiles[] = {
    {"BoilingFoam.plist", kGravity, 269, -1, {kAlpha, kOne}, 64},
    {"BoilingFoamStar.plist", kGravity, 269, -1, {kAlpha, kOne}, 32},
    {"BurstPipe.plist", kGravity, 1000, -1, {kAlpha, kOne}, 0},
    {"Comet.plist", kGravity, 1000, -1, {kAlpha, kOne}, 0},
    {"ExplodingRing.plist", kGravity, 809, 0.01f, {kAlpha, kOne}, 0},
    {"LavaFlow.plist", kGravity, 861, -1, {kAlpha, kOne}, 0},
    {"Phoenix.plist", kRadius, 285, -1, {kAlpha, kOne}, 64},
    {"SmallSun.plist", kGravity, 500, -1, {kAlpha, kOne}, 64},
    {"SpinningPeas.plist", kGravity, 15, -1, {kAlpha, kInvAlpha}, 0},
    {"SpookyPeas.plist", kRadius, 1000, -1, {kAlpha, kInvAlpha}, 0},
    {"Upsidedown.plist", kGravity, 206, -1, {kOne, kInvAlpha}, 64},
    {"debian.plist", kGravity, 500, -1, {kAlpha, kOne}, 32},
    {"emissionPart.plist", kGravity, 100, -1, {kOne, kOne}, 64},
    {"ButterFlyYFlipped.plist", kGravity, 197, -1, {kAlpha, kInvAlpha}, 0},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RealFile. Without it a failure would print the struct as raw bytes.
void PrintTo(const RealFile& f, std::ostream* os) {
    *os << f.name;
}

// ParticleTest supplies the temp folder, the seeded random source and the captured log, set up
// afresh for each row. WithParamInterface only adds GetParam().
class RealParticleFileTest : public ParticleTest, public ::testing::WithParamInterface<RealFile> {};

} // namespace

// Checks the parsed definition first, then the texture, and last lets the emitter run in a scene,
// so a failure shows which stage went wrong.
TEST_P(RealParticleFileTest, LoadsWithItsFactsAndEmits) {
    const RealFile& f = GetParam();
    Scene* scene = runScene();
    auto emitter = ParticleEmitter::create(particleData(f.name));
    // Nothing below makes sense for an emitter that failed to load, hence ASSERT. The message
    // shows the logged reason, and the empty() test keeps front() off an empty vector.
    ASSERT_TRUE(emitter->isLoaded()) << (logged.empty() ? "" : logged.front());
    const ParticleDefinition& d = emitter->getDefinition();
    EXPECT_EQ(d.mode, f.mode);
    EXPECT_EQ(d.maxParticles, f.maxParticles);
    EXPECT_NEAR(d.duration, f.duration, 1e-6);
    EXPECT_EQ(d.blend, f.blend);
    ASSERT_NE(emitter->getTexture(), nullptr);
    EXPECT_FALSE(emitter->getTexture()->isStandIn());
    // A row with 0 relies on the 8 x 8 particle.png that SetUp() writes into the resource root, so
    // both sides must then be 8.
    const int side = f.textureSize ? f.textureSize : kParticlePngSize;
    EXPECT_EQ(emitter->getTexture()->getPixelsWide(), side);
    EXPECT_EQ(emitter->getTexture()->getPixelsHigh(), side);

    scene->addChild(emitter);
    frames(60); // the slowest, SpinningPeas, emits one particle every 0.67 s
    // ExplodingRing emits for only 0.01 s, so what is counted here for it are particles still
    // alive from that burst.
    EXPECT_GT(emitter->getParticleCount(), 0);
    EXPECT_LE(emitter->getParticleCount(), f.maxParticles);
    for (const Vec2& p : emitter->getParticleWorldPositions())
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The message is built only when the check fails, which means there is a line, so front() is
    // never called on an empty vector.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

INSTANTIATE_TEST_SUITE_P(All, RealParticleFileTest, ::testing::ValuesIn(kRealFiles),
                         [](const ::testing::TestParamInfo<RealFile>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut off: "Comet.plist" gives "Comet".
                             std::string n = param.param.name;
                             return n.substr(0, n.find('.'));
                         });

// The expected numbers are whole and exactly representable as floats, so plain equality holds
// whichever way the file spells them.
TEST_F(ParticleTest, IntegerAndRealValuesReadAlike) {
    auto peas = ParticleEmitter::create(particleData("SpinningPeas.plist"));
    EXPECT_EQ(peas->getDefinition().rotationEnd.variance, 3600);
    EXPECT_EQ(peas->getDefinition().speed.base, 20);
    auto part = ParticleEmitter::create(particleData("emissionPart.plist"));
    const ParticleDefinition& d = part->getDefinition();
    // This file is in gravity mode, yet its radius values are expected too: they are read whatever
    // the mode.
    EXPECT_EQ(d.maxRadius.base, 0);
    EXPECT_EQ(d.minRadius.base, 300);
    EXPECT_EQ(d.speed.base, 225);
    EXPECT_EQ(d.radialAcceleration.base, 250);
    EXPECT_EQ(d.gravity, Vec2{}); // no gravityx key at all
    EXPECT_EQ(part->getPosition(), Vec2{});
    EXPECT_EQ(peas->getPosition(), (Vec2{160, 222})); // where the designer placed it
}

TEST_F(ParticleTest, EmbeddedZlibPictureWinsOverTheNamedFileAndIsCachedPerFile) {
    const std::string path = particleData("fixtures/radius-integers-zlib.plist");
    auto emitter = ParticleEmitter::create(path);
    ASSERT_TRUE(emitter->isLoaded()) << (logged.empty() ? "" : logged.front());
    const ParticleDefinition& d = emitter->getDefinition();
    EXPECT_EQ(d.mode, EmitterMode::Radius);
    EXPECT_EQ(d.maxParticles, 40);
    EXPECT_EQ(d.duration, ParticleDefinition::kForever);
    EXPECT_EQ(d.maxRadius.base, 50);
    EXPECT_EQ(d.minRadius.base, 10);
    EXPECT_EQ(d.rotatePerSecond.base, 90);
    EXPECT_EQ(d.blend, (BlendFunc{gl::kOne, gl::kOneMinusSrcAlpha}));
    ASSERT_NE(emitter->getTexture(), nullptr);
    // A 5 x 3 picture cannot be mistaken for the 8 x 8 particle.png, and unequal sides would show
    // up swapped axes.
    EXPECT_EQ(emitter->getTexture()->getPixelsWide(), 5);
    EXPECT_EQ(emitter->getTexture()->getPixelsHigh(), 3);
    // "not-on-disk.png" was never looked for.
    EXPECT_TRUE(logged.empty());

    // The embedded picture is cached under the path of the particle file, so a second emitter made
    // from that file shares the same texture object.
    EXPECT_EQ(director().getTextureCache().find(path), emitter->getTexture());
    EXPECT_EQ(ParticleEmitter::create(path)->getTexture(), emitter->getTexture());
}

// The pixel test draws this same fixture and counts on white particles that stay put, so a change
// to the fixture has to suit both tests.
TEST_F(ParticleTest, MissingKeysTakeHarmlessDefaults) {
    auto emitter = ParticleEmitter::create(particleData("fixtures/still-defaults.plist"));
    ASSERT_TRUE(emitter->isLoaded()) << (logged.empty() ? "" : logged.front());
    const ParticleDefinition& d = emitter->getDefinition();
    EXPECT_EQ(d.mode, EmitterMode::Gravity);
    EXPECT_EQ(d.duration, ParticleDefinition::kForever);
    EXPECT_EQ(d.blend, BlendFunc::alphaNonPremultiplied());
    EXPECT_EQ(d.finishSize.base, ParticleDefinition::kSameAsStart);
    EXPECT_FLOAT_EQ(d.emissionRate(), 10);
    EXPECT_EQ(d.gravity, Vec2{});
    EXPECT_EQ(d.startColor.base.a, 1);
}

TEST_F(ParticleTest, MissingPictureFileShowsTheStandIn) {
    // The cache reports a name once per run: the name is this test's own.
    const std::string picture = std::filesystem::path(dir_).filename().string() + ".png";
    const std::string path = writeFile("named.plist", R"(<plist><dict>
        <key>maxParticles</key><integer>5</integer>
        <key>textureFileName</key><string>)" + picture + R"(</string>
    </dict></plist>)");
    auto emitter = ParticleEmitter::create(path);
    // A missing named picture does not fail the load, unlike a damaged embedded one, which leaves
    // isLoaded() false.
    EXPECT_TRUE(emitter->isLoaded());
    ASSERT_NE(emitter->getTexture(), nullptr);
    EXPECT_TRUE(emitter->getTexture()->isStandIn());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(picture), std::string::npos);
}

// --- Damaged input ---

namespace {

std::string realFileText(const char* name) {
    return FileUtils::readFile(particleData(name)).value_or("");
}

// BoilingFoam with its embedded picture replaced.
std::string withImageData(const std::string& base64) {
    std::string xml = realFileText("BoilingFoam.plist");
    // The newline and single tab are part of the search text, so BoilingFoam.plist has to keep
    // that layout.
    const std::string open = "<key>textureImageData</key>\n\t<string>";
    const size_t from = xml.find(open) + open.size();
    // Only the text between the string tags is swapped. The XML round it stays well formed, so the
    // loader gets as far as the picture.
    return xml.replace(from, xml.find("</string>", from) - from, base64);
}

struct DamagedFile {
    const char* label;
    // A function instead of a ready string delays reading the field files until the test runs; the
    // table itself is built during static initialisation.
    std::string (*contents)(); // null: the file does not exist
    const char* reason;        // part of the logged line
};

const DamagedFile kDamaged[] = {
    {"Missing", nullptr, "no such particle file"},
    {"Empty", [] { return std::string(); }, "empty"},
    {"TruncatedXml",
     [] {
         std::string x = realFileText("Comet.plist");
         // Half the text leaves the outer tags unclosed, so the failure is one of XML syntax.
         return x.substr(0, x.size() / 2);
     },
     "XML"},
    {"NotADictionary", [] { return std::string("<plist version=\"1.0\"><array/></plist>"); }, "dictionary"},
    {"KeyWithoutValue", [] { return std::string("<plist><dict><key>maxParticles</key></dict></plist>"); },
     "\"maxParticles\" has no value"},
    {"GarbageBase64", [] { return withImageData("H4sI!!not*base64$$"); }, "base64"},
    {"NeitherGzipNorZlib", [] { return withImageData("cGxhaW4gYnl0ZXMsIG5vIHpsaWIgb3IgZ3ppcCBoZWFkZXI="); },
     "gzip or zlib"},
    {"CutGzipStream",
     [] { return withImageData("H4sIAAAAAAAAA+1bB1RURxd+byu9g1RZpINUpVtoKoiKIqJYorisdESqLRINkihGjSHEFo0E"); },
     "gzip or zlib"},
    {"InflatesToNoPicture", [] { return withImageData("eJwrycgsVgCivPwShUSFgszkktKiVABUIwfD"); },
     "no readable picture"},
};

void PrintTo(const DamagedFile& f, std::ostream* os) {
    *os << f.label;
}

class DamagedParticleFileTest : public ParticleTest, public ::testing::WithParamInterface<DamagedFile> {};

} // namespace

TEST_P(DamagedParticleFileTest, LogsOneLineNamingTheFileAndEmitsNothing) {
    const DamagedFile& c = GetParam();
    // The temp folder is new for each test, so absent.plist cannot exist in it.
    const std::string path = c.contents ? writeFile("damaged.plist", c.contents()) : dir_ + "/absent.plist";
    Scene* scene = runScene();
    auto emitter = ParticleEmitter::create(path);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(path), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
    EXPECT_FALSE(emitter->isLoaded());
    EXPECT_FALSE(emitter->isActive());

    auto kept = ParticleEmitter::create(path); // a second use of the same file stays quiet
    scene->addChild(kept);
    // Restarting must not bring an emitter without a definition to life.
    emitter->resetSystem();
    scene->addChild(emitter);
    emitter->setAutoRemoveOnFinish(true);
    frames(30);
    EXPECT_EQ(kept->getParticleCount(), 0);
    // The local pointer still owns the emitter after the scene has dropped it, so it can be asked
    // for its count and parent.
    EXPECT_EQ(emitter->getParticleCount(), 0);
    // With nothing to show, a self-removing emitter is gone at once.
    EXPECT_EQ(emitter->getParent(), nullptr);
    // Still the single line from the first create(): the second create(), the reset and 30 frames
    // added none.
    EXPECT_EQ(logged.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedParticleFileTest, ::testing::ValuesIn(kDamaged),
                         [](const ::testing::TestParamInfo<DamagedFile>& param) {
                             // Labels serve as test names, so they must be unique and free of
                             // spaces and punctuation.
                             return param.param.label;
                         });

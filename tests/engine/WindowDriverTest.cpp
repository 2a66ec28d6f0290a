// The window driver turns the desktop's events into what a phone delivers, and runs the game in
// a real (offscreen) window.
#include "RenderTestSupport.h"
#include "TestSupport.h"

#include "engine/input/EventListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/SdlWindowDriver.h"

#include <SDL_image.h>
#include <cstdlib>

using namespace eng;
using engtest::EngineTest;

namespace {

struct Seen {
    std::vector<std::string> touches; // "began 100,150" in view pixels
    std::vector<int> keys;
};

class CountingApp : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        ++launched;
        return true;
    }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int launched = 0, background = 0, foreground = 0;
};

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

} // namespace

class WindowEventsTest : public EngineTest {
  protected:
    Seen seen;
    CountingApp app;

    void SetUp() override {
        EngineTest::SetUp();
        director().setFrameSize({320, 568});
        Scene* scene = runScene();
        auto touch = TouchListener::create();
        auto record = [this](const char* phase) {
            return [this, phase](Touch& t) {
                seen.touches.push_back(std::string(phase) + " " +
                                       std::to_string(std::lround(t.viewLocation.x)) + "," +
                                       std::to_string(std::lround(t.viewLocation.y)));
            };
        };
        touch->onTouchBegan = [record](Touch& t) {
            record("began")(t);
            return true;
        };
        touch->onTouchMoved = record("moved");
        touch->onTouchEnded = record("ended");
        touch->onTouchCancelled = record("cancelled");
        scene->addEventListener(touch);
        auto keys = KeyListener::create();
        keys->onKeyReleased = [this](int k) { seen.keys.push_back(k); };
        scene->addEventListener(keys);
    }
};

// The mouse is the finger: window pixels become frame pixels (the zoom undone), one touch at a
// time; touches SDL also reports as mouse events are not delivered twice.
TEST_F(WindowEventsTest, MouseAndFingersBecomeOneTouchAtATimeInFramePixels) {
    SdlWindowDriver driver({{320, 568}, 2.0f});
    for (const SDL_Event& e :
         {mouse(SDL_MOUSEBUTTONDOWN, 200, 300), mouse(SDL_MOUSEMOTION, 220, 310),
          finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), // a second finger while the mouse is down
          mouse(SDL_MOUSEBUTTONUP, 240, 320), mouse(SDL_MOUSEMOTION, 10, 10),
          finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERMOTION, 4, 0.9f, 0.9f), finger(SDL_FINGERMOTION, 3, 0.5f, 0.25f),
          finger(SDL_FINGERUP, 3, 0.5f, 0.25f)})
        driver.handleEvent(e);
    frames(1);
    EXPECT_EQ(seen.touches, (std::vector<std::string>{"began 100,150", "moved 110,155", "ended 120,160",
                                                      "began 80,284", "moved 160,142", "ended 160,142"}));
}

// A resized window letterboxes the frame: touches land on the frame's own pixels at every window
// size, and points on the bars on the nearest edge.
TEST_F(WindowEventsTest, TouchesMapExactlyThroughTheLetterboxAtEveryWindowSize) {
    SdlWindowDriver driver({{320, 568}, 1.0f});
    auto resized = [](int w, int h) {
        SDL_Event e = windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    };
    struct Case {
        int width, height; // the window
        int x, y;          // a click in it
        std::string seen;  // where the frame is touched
    };
    const std::vector<Case> cases = {
        {1000, 568, 440, 150, "100,150"}, // wide: bars left and right, 340 px each
        {320, 1136, 100, 434, "100,150"}, // tall: bars above and below, 284 px each
        {640, 1136, 200, 300, "100,150"}, // twice the frame, no bars
        {1000, 568, 5, 5, "0,5"},         // on the left bar: the frame's left edge
    };
    for (const Case& c : cases) {
        seen.touches.clear();
        driver.handleEvent(resized(c.width, c.height));
        EXPECT_EQ(driver.windowSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        driver.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        driver.handleEvent(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
        // A finger at the same window point lands on the same frame point.
        driver.handleEvent(finger(SDL_FINGERDOWN, 1, static_cast<float>(c.x) / static_cast<float>(c.width),
                                  static_cast<float>(c.y) / static_cast<float>(c.height)));
        driver.handleEvent(finger(SDL_FINGERUP, 1, static_cast<float>(c.x) / static_cast<float>(c.width),
                                  static_cast<float>(c.y) / static_cast<float>(c.height)));
        frames(1);
        EXPECT_EQ(seen.touches, (std::vector<std::string>{"began " + c.seen, "ended " + c.seen,
                                                          "began " + c.seen, "ended " + c.seen}))
            << c.width << "x" << c.height;
    }
}

TEST(Letterbox, TheWindowTakesTheLargestZoomUpToOneThatFitsTheDisplay) {
    // A phone frame on a 1080-line display (less the title bar): shrunk to fit, never enlarged.
    EXPECT_FLOAT_EQ(FittingZoom({640, 1136}, {1920, 1032}), 1032.0f / 1136.0f);
    EXPECT_FLOAT_EQ(FittingZoom({640, 1136}, {3840, 2112}), 1.0f);
    EXPECT_FLOAT_EQ(FittingZoom({1080, 2340}, {1920, 1032}), 1032.0f / 2340.0f);
    EXPECT_FLOAT_EQ(FittingZoom({640, 1136}, {500, 2000}), 500.0f / 640.0f);
    const Letterbox box = Letterbox::fit({640, 1136}, {1000, 1136});
    EXPECT_FLOAT_EQ(box.scale, 1);
    EXPECT_EQ(box.offset, Vec2(180, 0));
}

TEST_F(WindowEventsTest, BackKeysArriveAsSixOtherKeysAsThemselves) {
    SdlWindowDriver driver({});
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a})
        driver.handleEvent(keyUp(k));
    frames(1);
    EXPECT_EQ(seen.keys, (std::vector<int>{6, 6, 6, SDLK_a}));
}

// Minimising and the system's own background events tell the application once each way; a touch
// under way when the game leaves is cancelled.
TEST_F(WindowEventsTest, BackgroundAndForegroundReachTheApplicationOnce) {
    SdlWindowDriver driver({});
    driver.setApplication(&app);
    driver.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    driver.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    driver.handleEvent(plain(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(driver.inBackground());
    EXPECT_EQ(app.background, 1);
    driver.handleEvent(plain(SDL_APP_DIDENTERFOREGROUND));
    driver.handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(app.foreground, 1);
    EXPECT_FALSE(driver.inBackground());
    frames(1);
    EXPECT_EQ(seen.touches, (std::vector<std::string>{"began 10,20", "cancelled 10,20"}));
    EXPECT_FALSE(driver.quitRequested());
    driver.handleEvent(plain(SDL_QUIT));
    EXPECT_TRUE(driver.quitRequested());
    EXPECT_FALSE(driver.step());
}

namespace {
// Shows a green left half; counts its frames.
class GreenApp : public CountingApp {
  public:
    bool applicationDidFinishLaunching() override {
        CountingApp::applicationDidFinishLaunching();
        auto scene = Scene::create();
        scene->addChild(ColorLayer::create({0, 200, 0, 255}, {320, 1136}));
        Director::get().runWithScene(scene);
        return true;
    }
};
} // namespace

// A window zoomed 1.5 x still draws the game at the frame's size; the screenshot is the frame.
TEST(WindowDriverTest, RunsFramesAndScreenshotsAtTheFrameSize) {
    Director::resetForTests();
    engtest::TempDir dir;
    {
        GreenApp app;
        SdlWindowDriver driver({{320, 568}, 1.5f, "test", false, true, true});
        ASSERT_TRUE(driver.start(app));
        EXPECT_EQ(app.launched, 1);
        EXPECT_EQ(Director::get().getRenderer(), driver.renderer());
        int w = 0, h = 0;
        SDL_GetWindowSize(driver.window(), &w, &h);
        EXPECT_EQ(w, 480);
        EXPECT_EQ(h, 852);
        driver.run(3);
        EXPECT_EQ(Director::get().getFrameCount(), 3u);
        ASSERT_TRUE(driver.saveScreenshot(dir.file("shot.png")));
        SDL_Surface* raw = IMG_Load(dir.file("shot.png").c_str());
        ASSERT_NE(raw, nullptr);
        engtest::Pixels shot(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(raw);
        EXPECT_EQ(shot.width(), 320);
        EXPECT_EQ(shot.height(), 568);
        EXPECT_TRUE(engtest::near(shot.at(40, 300), {0, 200, 0, 255}));
        EXPECT_TRUE(engtest::near(shot.at(280, 300), {0, 0, 0, 255}));
        Director::get().end();
        EXPECT_FALSE(driver.step());
    }
    EXPECT_EQ(Director::get().getRenderer(), nullptr);
    Director::resetForTests();
}

namespace {
// A red frame whose left half is green: where the frame sits and which way round it is.
class HalvesApp : public CountingApp {
  public:
    bool applicationDidFinishLaunching() override {
        CountingApp::applicationDidFinishLaunching();
        const Size design = Director::get().getWinSize();
        auto scene = Scene::create();
        scene->addChild(ColorLayer::create({200, 0, 0, 255}, design));
        scene->addChild(ColorLayer::create({0, 200, 0, 255}, {design.width / 2, design.height}));
        Director::get().runWithScene(scene);
        return true;
    }
};
} // namespace

// A resized window shows the whole frame letterboxed, never stretched, with plain black bars,
// whether the frame is kept for screenshots or drawn straight into the window; the window's own
// pixels are read back.
TEST(WindowDriverTest, AResizedWindowShowsTheFrameLetterboxedWithPlainBars) {
    // The offscreen driver never resizes its drawing surface; tests/window runs this under X.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string(driver) == "offscreen")
        GTEST_SKIP()
            << "needs a window system that resizes (runs as engine.window_x11 on a virtual X display)";
    struct Case {
        bool keepFrame;
        int width, height; // the window
        SDL_Rect frame;    // where the frame shows in it
    };
    const std::vector<Case> cases = {
        {false, 1000, 568, {340, 0, 320, 568}},
        {true, 1000, 568, {340, 0, 320, 568}},
        {false, 320, 1136, {0, 284, 320, 568}},
        {true, 640, 700, {123, 0, 394, 700}},
    };
    for (const Case& c : cases) {
        Director::resetForTests();
        HalvesApp app;
        SdlWindowDriver driver({{320, 568}, 1.0f, "test", false, true, c.keepFrame});
        ASSERT_TRUE(driver.start(app));
        driver.renderer()->setWindowCapture(true);
        SDL_SetWindowSize(driver.window(), c.width, c.height);
        driver.run(3);
        const std::string label =
            std::to_string(c.width) + "x" + std::to_string(c.height) + (c.keepFrame ? " kept" : " straight");
        ASSERT_EQ(driver.windowSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)))
            << label;
        const SDL_Surface* seen = driver.renderer()->windowPixels();
        ASSERT_NE(seen, nullptr) << label;
        ASSERT_EQ(seen->w, c.width) << label;
        ASSERT_EQ(seen->h, c.height) << label;
        auto at = [seen](int x, int y) {
            const auto* p =
                static_cast<const Uint8*>(seen->pixels) + static_cast<ptrdiff_t>(y) * seen->pitch + x * 4;
            return Color4B{p[0], p[1], p[2], 255};
        };
        const SDL_Rect& f = c.frame;
        const int midY = f.y + f.h / 2;
        EXPECT_TRUE(engtest::near(at(f.x + f.w / 4, midY), {0, 200, 0, 255})) << label;
        EXPECT_TRUE(engtest::near(at(f.x + 3 * f.w / 4, midY), {200, 0, 0, 255})) << label;
        // Just inside each edge of the frame, and the bars just outside it.
        EXPECT_TRUE(engtest::near(at(f.x + 2, f.y + 2), {0, 200, 0, 255})) << label;
        EXPECT_TRUE(engtest::near(at(f.x + f.w - 3, f.y + f.h - 3), {200, 0, 0, 255})) << label;
        for (int x = 0; x < c.width; x += 7)
            for (int y = 0; y < c.height; y += 7) {
                const bool bar = x < f.x - 1 || x > f.x + f.w || y < f.y - 1 || y > f.y + f.h;
                if (!bar) continue;
                ASSERT_TRUE(engtest::near(at(x, y), {0, 0, 0, 255})) << label << " at " << x << "," << y;
            }
        Director::get().end();
        EXPECT_FALSE(driver.step());
    }
    Director::resetForTests();
}

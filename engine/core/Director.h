#pragma once
// The director owns the running scene and the frame. A frame: queued input and posted callbacks,
// then actions, per-frame updates and timers advance by the fixed interval (unless paused), then
// a pending scene replacement takes effect, then the scene is drawn.
//
// Every duration is game time: frames times the interval. Nothing here reads the wall clock; the
// window driver paces frames to the display, the headless driver runs them as fast as it can.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/FrameStats.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class Audio;
class FileUtils;
class Node;
class Platform;
class Random;
class Renderer;
class Scene;
class Settings;
class TextureCache;

class Director {
  public:
    static constexpr float kDefaultInterval = 1.0f / 60.0f;

    static Director& get();
    // Tears everything down and starts a fresh director: tests call it between cases.
    static void resetForTests();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Screen geometry ---
    // The physical frame in pixels, as the system reports it (origin top-left, y down).
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    [[nodiscard]] Size getFrameSize() const { return frameSize_; }
    // Exact fit: the whole design canvas fills the frame, x and y scaled independently.
    void setDesignResolution(Size design) { designSize_ = design; }
    [[nodiscard]] Size getWinSize() const { return designSize_; }
    [[nodiscard]] Vec2 viewToDesign(Vec2 view) const;
    [[nodiscard]] Vec2 designToView(Vec2 design) const;

    // --- Scenes ---
    void runWithScene(const Ptr<Scene>& scene);
    // Replaces the running scene. A fade of 0 s: the new scene is running from the end of this
    // frame's updates and the old one is destroyed then. A longer fade runs a transition scene.
    void replaceScene(const Ptr<Scene>& scene, float fadeSeconds = 0, Color3B fadeColor = {0, 0, 0});
    [[nodiscard]] Scene* getRunningScene() const { return running_.get(); }
    // The vertical scale every scene gets when it becomes the running one (banner squeeze).
    void setSceneScaleY(float s) { sceneScaleY_ = s; }
    [[nodiscard]] float getSceneScaleY() const { return sceneScaleY_; }

    // --- Frame ---
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    [[nodiscard]] float getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    [[nodiscard]] bool isDisplayStats() const { return displayStats_; }
    // Runs one frame.
    void mainLoopStep();
    // Off: frames are not drawn (a headless run that only sometimes wants a picture); drawFrame()
    // then draws the state the last frame left, on demand. On by default.
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Draws the running scene and the overlay now, without advancing anything.
    void drawFrame();
    [[nodiscard]] uint64_t getFrameCount() const { return frame_; }
    // What the last frame cost: the renderer's counts of the last frame it drew and the heap
    // allocations of the whole frame, input to drawing (see FrameStats).
    [[nodiscard]] const FrameStats& getLastFrameStats() const { return lastStats_; }
    // Frames run times the interval: the virtual clock of the whole run.
    [[nodiscard]] double getClock() const { return clock_; }
    // Game time: advances only while not paused.
    [[nodiscard]] double getGameTime() const { return gameTime_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    void end() { ended_ = true; }
    [[nodiscard]] bool hasEnded() const { return ended_; }

    // --- Input (delivered at the start of the next frame, in order) ---
    void queueTouch(TouchPhase phase, Vec2 viewPoint);
    void queueKeyReleased(int keyCode);
    // Anything from outside the game loop (ad network, host) comes back to it through here. Safe
    // to call from any thread: the call runs on the thread that runs the frames.
    void post(std::function<void()> fn);
    // Runs queued input and posted callbacks now; mainLoopStep calls it first.
    void deliverQueued();
    [[nodiscard]] EventDispatcher& getEventDispatcher() { return dispatcher_; }

    // --- Services ---
    TextureCache& getTextureCache();
    FileUtils& getFileUtils();
    Settings& getSettings();
    Random& getRandom();
    // Audio, drawing and the platform calls are supplied by the driver; absent ones are no-ops.
    void setAudio(Audio* a) { audio_ = a; }
    [[nodiscard]] Audio* getAudio() const { return audio_; }
    void setRenderer(Renderer* r) { renderer_ = r; }
    [[nodiscard]] Renderer* getRenderer() const { return renderer_; }
    void setPlatform(Platform* p) { platform_ = p; }
    [[nodiscard]] Platform* getPlatform() const { return platform_; }

    // Real play: a new scene comes in once its pictures have decoded (see PictureDecoder), the
    // outgoing one showing a few frames more (at most kMostSwitchWaits) meanwhile, so no frame
    // waits for a whole scene's decoding. Off by default: frames then follow game time exactly,
    // as tests and scripts need.
    void setSwitchWaitsForPictures(bool on) { switchWaitsForPictures_ = on; }
    static constexpr int kMostSwitchWaits = 8;

    // Runs before drawing each frame; drivers use it to draw things over the game (test ads).
    std::function<void(Renderer&)> drawOverlay;
    // Cards a driver draws over the game (test ads, desktop dialogs) see input first: a filter that
    // answers true keeps that touch or key from the running scene. Called as the input is delivered.
    std::function<bool(TouchPhase, Vec2 view)> filterTouch;
    std::function<bool(int keyCode)> filterKey;

  private:
    // Input and posted calls share one queue, so they arrive in the order they happened.
    struct Queued {
        enum class Kind { Touch, Key, Call } kind;
        TouchPhase phase = TouchPhase::Began;
        Vec2 view;
        int key = 0;
        std::function<void()> call;
    };

    void setNextScene();
    [[nodiscard]] bool nextSceneReady();
    void stepFrameWork(float dt);
    void collectBusyNodes(Node* n);
    void applySceneScale(Scene* s) const;

    Size frameSize_{640, 1136};
    Size designSize_{640, 1136};
    Ptr<Scene> running_;
    Ptr<Scene> next_;
    float sceneScaleY_ = 1;
    float interval_ = kDefaultInterval;
    bool displayStats_ = false;
    bool drawEveryFrame_ = true;
    uint64_t frame_ = 0;
    FrameStats lastStats_;
    double clock_ = 0;
    double gameTime_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool switchWaitsForPictures_ = false;
    int switchWaits_ = 0;
    // When this frame's work began, in real time (only waiting switches look at it).
    std::chrono::steady_clock::time_point frameStartedAt_{};

    // Guards queue_ only: posts may come from the host's or the ad network's own threads.
    std::mutex queueMutex_;
    std::deque<Queued> queue_;
    EventDispatcher dispatcher_;
    std::vector<Ptr<Node>> busy_;

    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FileUtils> files_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Random> random_;
    Audio* audio_ = nullptr;
    Renderer* renderer_ = nullptr;
    Platform* platform_ = nullptr;
};

} // namespace eng

#include "engine/core/Director.h"

#include "engine/core/HeapCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace eng {
namespace {

std::unique_ptr<Director>& instance() {
    static std::unique_ptr<Director> d;
    return d;
}

// A replacement with a visible fade: the outgoing scene darkens to the colour, then the incoming
// one comes up from it. Only the incoming scene runs during the fade.
class FadeTransition final : public Scene {
  public:
    FadeTransition(Ptr<Scene> out, Ptr<Scene> in, float seconds, Color3B color)
        : out_(std::move(out)), in_(std::move(in)), seconds_(seconds), color_(color) {}
    [[nodiscard]] const char* className() const override { return "FadeTransition"; }
    void onEnter() override {
        // The incoming scene runs (as a child) while the fade shows; the outgoing one is still.
        if (out_ && out_->isRunning()) out_->onExit();
        in_->setScale(1, 1);
        addChild(in_);
        Scene::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        elapsed_ += dt;
        if (elapsed_ >= seconds_ - 1e-4f && !finished_) {
            finished_ = true;
            removeChild(in_.get(), false);
            Director::get().replaceScene(in_, 0);
        }
    }
    void visit(DrawContext& ctx, const Affine& parentToTarget) override {
        const float half = seconds_ * 0.5f;
        const Affine toTarget = parentToTarget * getNodeToParentTransform();
        if (elapsed_ < half) {
            if (out_) out_->visit(ctx, Affine::identity());
        } else {
            in_->visit(ctx, toTarget);
        }
        const float k = elapsed_ < half ? elapsed_ / half : 1.0f - (elapsed_ - half) / half;
        if (ctx.renderer) {
            const Size w = Director::get().getWinSize();
            const auto alpha = static_cast<uint8_t>(std::clamp(k, 0.0f, 1.0f) * 255);
            ctx.renderer->drawSolidRect(Affine::identity(), {0, 0, w.width, w.height},
                                        {color_.r, color_.g, color_.b, alpha},
                                        BlendFunc::alphaNonPremultiplied());
        }
    }

  private:
    Ptr<Scene> out_, in_;
    float seconds_;
    Color3B color_;
    float elapsed_ = 0;
    bool finished_ = false;
};

} // namespace

Director& Director::get() {
    auto& d = instance();
    if (!d) d = std::make_unique<Director>();
    return *d;
}

void Director::resetForTests() {
    auto& d = instance();
    if (d) {
        d->next_.reset();
        if (d->running_) {
            Ptr<Scene> old = d->running_;
            d->running_.reset();
            if (old->isRunning()) old->onExit();
            old->cleanup();
        }
    }
    d.reset();
    d = std::make_unique<Director>();
    forgetLoggedFileProblems();
}

Director::Director()
    : textures_(std::make_unique<TextureCache>()), files_(std::make_unique<FileUtils>()),
      settings_(std::make_unique<Settings>()), random_(std::make_unique<Random>()) {}

Director::~Director() {
    next_.reset();
    if (running_) {
        Ptr<Scene> old = running_;
        running_.reset();
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
}

TextureCache& Director::getTextureCache() {
    return *textures_;
}
FileUtils& Director::getFileUtils() {
    return *files_;
}
Settings& Director::getSettings() {
    return *settings_;
}
Random& Director::getRandom() {
    return *random_;
}

Vec2 Director::viewToDesign(Vec2 view) const {
    const float sx = designSize_.width / frameSize_.width;
    const float sy = designSize_.height / frameSize_.height;
    return {view.x * sx, designSize_.height - view.y * sy};
}

Vec2 Director::designToView(Vec2 design) const {
    const float sx = frameSize_.width / designSize_.width;
    const float sy = frameSize_.height / designSize_.height;
    return {design.x * sx, (designSize_.height - design.y) * sy};
}

void Director::applySceneScale(Scene* s) const {
    if (s) s->setScale(1, sceneScaleY_);
}

void Director::runWithScene(const Ptr<Scene>& scene) {
    if (running_) {
        replaceScene(scene, 0);
        return;
    }
    running_ = scene;
    applySceneScale(running_.get());
    running_->onEnter();
}

void Director::replaceScene(const Ptr<Scene>& scene, float fadeSeconds, Color3B fadeColor) {
    if (!scene) return;
    if (fadeSeconds > 0 && running_) {
        next_ = make<FadeTransition>(running_, scene, fadeSeconds, fadeColor);
        next_->init();
    } else {
        next_ = scene;
    }
}

bool Director::nextSceneReady() {
    if (!switchWaitsForPictures_ || !renderer_ || switchWaits_ >= kMostSwitchWaits) return true;
    // Decoded and sent to the GPU by the frames before: the switch has this whole frame.
    if (textures_->helpDecoding(0)) return true;
    // The outgoing scene's frame is cheap beside a new scene's decoding and uploads: help them
    // along with what is left of the first half of this frame (nothing in the frame that built
    // the new scene), and switch in a later one, so no frame both does them and shows the scene.
    constexpr double kHelpUntilMs = 8;
    const double spent =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStartedAt_).count();
    if (spent < kHelpUntilMs) textures_->helpDecoding(kHelpUntilMs - spent);
    ++switchWaits_;
    return false;
}

void Director::setNextScene() {
    switchWaits_ = 0;
    Ptr<Scene> incoming = std::move(next_);
    Ptr<Scene> old = running_;
    running_ = incoming;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    applySceneScale(running_.get());
    if (!running_->isRunning()) running_->onEnter();
    // The outgoing scene and its pictures are gone: hand the freed pages back to the system, so
    // the heap does not grow from visit to visit.
    old.reset();
    releaseFreedMemory();
}

void Director::collectBusyNodes(Node* n) {
    if (n->hasFrameWork()) busy_.emplace_back(n);
    for (const auto& c : n->getChildren())
        collectBusyNodes(c.get());
}

void Director::stepFrameWork(float dt) {
    busy_.clear();
    if (running_) collectBusyNodes(running_.get());
    // Actions first, then per-frame updates, then timers; a node that left the scene in the
    // meantime is skipped.
    for (size_t i = 0; i < busy_.size(); ++i)
        if (busy_[i]->isRunning()) busy_[i]->stepActions(dt, frame_);
    for (size_t i = 0; i < busy_.size(); ++i)
        if (busy_[i]->isRunning() && busy_[i]->isUpdateScheduled()) busy_[i]->update(dt);
    for (size_t i = 0; i < busy_.size(); ++i)
        if (busy_[i]->isRunning()) busy_[i]->stepTimers(dt, frame_);
    busy_.clear();
}

void Director::queueTouch(TouchPhase phase, Vec2 viewPoint) {
    const std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(Queued{Queued::Kind::Touch, phase, viewPoint, 0, {}});
}
void Director::queueKeyReleased(int keyCode) {
    const std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(Queued{Queued::Kind::Key, {}, {}, keyCode, {}});
}
void Director::post(std::function<void()> fn) {
    const std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(Queued{Queued::Kind::Call, {}, {}, 0, std::move(fn)});
}

void Director::deliverQueued() {
    // What arrives while delivering waits for the next frame. The lock is never held while a
    // queued item runs: it may post again.
    size_t n = 0;
    {
        const std::lock_guard<std::mutex> lock(queueMutex_);
        n = queue_.size();
    }
    for (; n > 0; --n) {
        std::unique_lock<std::mutex> lock(queueMutex_);
        if (queue_.empty()) break;
        Queued q = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        switch (q.kind) {
        case Queued::Kind::Touch:
            if (filterTouch && filterTouch(q.phase, q.view)) break;
            if (running_) dispatcher_.dispatchTouch(running_.get(), q.phase, viewToDesign(q.view), q.view);
            break;
        case Queued::Kind::Key:
            if (filterKey && filterKey(q.key)) break;
            if (running_) dispatcher_.dispatchKeyReleased(running_.get(), q.key);
            break;
        case Queued::Kind::Call:
            if (q.call) q.call();
            break;
        }
    }
}

void Director::mainLoopStep() {
    const uint64_t allocationsBefore = heapAllocations();
    frameStartedAt_ = std::chrono::steady_clock::now();
    ++frame_;
    clock_ += interval_;
    deliverQueued();
    if (!paused_) {
        gameTime_ += interval_;
        stepFrameWork(interval_);
    }
    if (next_ && nextSceneReady()) setNextScene();
    if (drawEveryFrame_) drawFrame();
    lastStats_ = renderer_ ? renderer_->lastFrameStats() : FrameStats{};
    lastStats_.allocations = heapAllocations() - allocationsBefore;
}

void Director::drawFrame() {
    if (!renderer_) return;
    renderer_->beginFrame();
    if (running_) {
        DrawContext ctx{renderer_};
        running_->visit(ctx, Affine::identity());
    }
    if (drawOverlay) drawOverlay(*renderer_);
    renderer_->endFrame();
}

} // namespace eng

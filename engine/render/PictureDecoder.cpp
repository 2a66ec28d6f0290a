#include "engine/render/PictureDecoder.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownTexels.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/EmbeddedPicture.h"

#include <SDL.h>
#include <algorithm>
#include <utility>

namespace eng {

PendingPicture::PendingPicture(std::string path, std::string bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {}

PendingPicture::~PendingPicture() {
    if (surface_) SDL_FreeSurface(surface_);
}

void PendingPicture::decode() {
    std::string error;
    SDL_Surface* s = decodePictureBytes(bytes_, &error);
    const FoundTexels found = s ? findShownTexels(s) : FoundTexels{};
    std::string().swap(bytes_);
    {
        std::lock_guard lock(mutex_);
        surface_ = s;
        error_ = std::move(error);
        scanned_ = found.scanned;
        alpha_ = found.alpha;
        ink_ = found.ink;
        opaque_ = found.opaque;
        state_ = State::Done;
    }
    done_.notify_all();
}

bool PendingPicture::runIfQueued() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Queued) return false;
        state_ = State::Running;
    }
    decode();
    return true;
}

void PendingPicture::waitOrRun() {
    std::unique_lock lock(mutex_);
    // Abandoned by a decoder that went away while the texture stayed: nobody else will do it.
    if (state_ == State::Queued || state_ == State::Abandoned) {
        state_ = State::Running;
        lock.unlock();
        decode();
        return;
    }
    done_.wait(lock, [this] { return state_ == State::Done; });
}

bool PendingPicture::isDone() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
}

void PendingPicture::abandon() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Queued) state_ = State::Abandoned;
}

void PendingPicture::finishInto(Texture& texture) {
    waitOrRun();
    Renderer* r = Director::get().getRenderer();
    const bool standIn = surface_ == nullptr;
    if (standIn) {
        logFileProblemOnce(path_, error_ + "; showing a stand-in");
        // Drawn at the size the header promised, so nothing around it moves.
        surface_ = TextureCache::makeStandInSurface();
        const FoundTexels found = findShownTexels(surface_);
        scanned_ = found.scanned, alpha_ = found.alpha, ink_ = found.ink, opaque_ = found.opaque;
    }
    if (r && surface_)
        texture.adoptHandle(r->createTextureHandle(surface_), texture.getPixelsWide(),
                            texture.getPixelsHigh());
    if (scanned_ && r) texture.setShownTexels(alpha_, ink_, opaque_);
    texture.setStandIn(standIn);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

unsigned PictureDecoder::workersFor(unsigned cores) {
    return std::clamp(cores, 2u, 4u) - 1;
}

PictureDecoder::PictureDecoder(unsigned workers) {
    for (unsigned i = 0; i < workers; ++i)
        threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& p : queue_)
            p->abandon();
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

std::shared_ptr<PendingPicture> PictureDecoder::decode(std::string path, std::string bytes) {
    auto pending = std::make_shared<PendingPicture>(std::move(path), std::move(bytes));
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(pending);
    }
    wake_.notify_one();
    return pending;
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<PendingPicture> next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        next->runIfQueued();
    }
}

} // namespace eng

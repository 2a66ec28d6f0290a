/*
 * Moves picture decoding off the thread that needs the pixels and lets that thread join in. A
 * PendingPicture goes into the shared queue, and a worker, help() or a waiting texture claims it
 * by moving its state from Queued to Running. finishInto then uploads the result on the calling
 * thread. The queue's mutex guards the jobs, the running count and the stop flag; each picture's
 * own mutex guards its state. The destructor locks the queue first and a picture second, so the
 * queue must not be locked while a picture's mutex is held.
 */
#include "engine/render/PictureDecoder.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownTexels.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/EmbeddedPicture.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <utility>

namespace eng {

std::shared_ptr<PendingPicture> DecodeQueue::take() {
    std::lock_guard lock(mutex);
    if (jobs.empty()) return nullptr;
    std::shared_ptr<PendingPicture> job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

PendingPicture::PendingPicture(std::string path, std::string bytes, std::weak_ptr<DecodeQueue> queue)
    : path_(std::move(path)), bytes_(std::move(bytes)), queue_(std::move(queue)) {}

PendingPicture::~PendingPicture() {
    if (surface_) SDL_FreeSurface(surface_);
}

void PendingPicture::decode() {
    std::string error;
    // Runs without the lock: only the thread that set Running gets here, and the others leave the
    // result alone until the state is Done.
    SDL_Surface* s = decodePictureBytes(bytes_, &error);
    const FoundTexels found = s ? findShownTexels(s) : FoundTexels{};
    // Swapping with an empty string gives the file's memory back at once, where clear() could keep
    // the capacity.
    std::string().swap(bytes_);
    {
        std::lock_guard lock(mutex_);
        surface_ = s;
        error_ = std::move(error);
        found_ = found;
        // Set under the same lock as the results, so whoever sees Done sees them complete.
        state_ = State::Done;
    }
    done_.notify_all();
}

bool PendingPicture::runIfQueued() {
    {
        std::lock_guard lock(mutex_);
        // Testing and claiming under one lock gives each picture a single decode. A picture its
        // texture has already decoded may still sit in the queue; whoever pops it later stops
        // here.
        if (state_ != State::Queued) return false;
        state_ = State::Running;
    }
    decode();
    return true;
}

void PendingPicture::waitOrRun() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (state_ == State::Done) return;
            // Abandoned by a decoder that went away while the texture stayed: nobody else will.
            if (state_ == State::Queued || state_ == State::Abandoned) {
                state_ = State::Running;
                // decode() locks mutex_ itself, and a std::mutex locked twice by one thread would
                // deadlock.
                lock.unlock();
                decode();
                return;
            }
        }
        // A worker has it: rather than idle, decode what is still queued (the same frame wants
        // most of it), and wait only when nothing is.
        const std::shared_ptr<DecodeQueue> queue = queue_.lock();
        // The queue is gone once the decoder is, and then there is nothing to help with. After
        // each job helped, the loop looks at this picture's state again.
        const std::shared_ptr<PendingPicture> other = queue ? queue->take() : nullptr;
        if (!other) break;
        other->runIfQueued();
    }
    std::unique_lock lock(mutex_);
    // The predicate covers a decode that finished after the last look at the state, as well as
    // spurious wake-ups.
    done_.wait(lock, [this] { return state_ == State::Done; });
}

bool PendingPicture::isDone() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
}

void PendingPicture::abandon() {
    std::lock_guard lock(mutex_);
    // A decode already running is left to finish.
    if (state_ == State::Queued) state_ = State::Abandoned;
}

void PendingPicture::finishInto(Texture& texture) {
    waitOrRun();
    Renderer* r = Director::get().getRenderer();
    // The state is Done by now and no other thread writes the results any more, so they are read
    // without the lock.
    const bool standIn = surface_ == nullptr;
    if (standIn) {
        logFileProblemOnce(path_, error_ + "; showing a stand-in");
        // Drawn at the size the header promised, so nothing around it moves.
        surface_ = TextureCache::makeStandInSurface();
        found_ = findShownTexels(surface_);
    }
    if (r && surface_)
        texture.adoptHandle(r->createTextureHandle(surface_), texture.getPixelsWide(),
                            texture.getPixelsHigh());
    if (found_.scanned && r) texture.setShownTexels(found_.scan);
    texture.setStandIn(standIn);
    if (surface_) SDL_FreeSurface(surface_);
    // Keeps the destructor from freeing the surface a second time.
    surface_ = nullptr;
}

unsigned PictureDecoder::workersFor(unsigned cores) {
    // One core gives 1 worker, three give 2, sixteen give 3; a count of 0 also gives 1.
    return std::clamp(cores, 2u, 4u) - 1;
}

PictureDecoder::PictureDecoder(unsigned workers) {
    for (unsigned i = 0; i < workers; ++i)
        threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(queue_->mutex);
        // Set under the mutex so that a worker about to sleep cannot miss it. A worker in the
        // middle of a picture finishes it before join returns.
        queue_->stopping = true;
        for (const auto& p : queue_->jobs)
            p->abandon();
        queue_->jobs.clear();
    }
    queue_->wake.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

std::shared_ptr<PendingPicture> PictureDecoder::decode(std::string path, std::string bytes) {
    // The picture keeps only a weak reference to the queue; a shared one would form a cycle with
    // the queue's own list of pictures.
    auto pending = std::make_shared<PendingPicture>(std::move(path), std::move(bytes), queue_);
    {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(pending);
    }
    queue_->wake.notify_one();
    return pending;
}

bool PictureDecoder::help(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double, std::milli>(budgetMs));
    // The time is checked between pictures only, so a long decode can overrun the budget. A budget
    // of 0 decodes nothing and just reports.
    while (Clock::now() < end) {
        const std::shared_ptr<PendingPicture> job = queue_->take();
        if (!job) break;
        job->runIfQueued();
    }
    std::lock_guard lock(queue_->mutex);
    // A job a worker has taken is no longer in the list, so the running count is needed too.
    return queue_->jobs.empty() && queue_->running == 0;
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<PendingPicture> next;
        {
            std::unique_lock lock(queue_->mutex);
            queue_->wake.wait(lock, [this] { return queue_->stopping || !queue_->jobs.empty(); });
            if (queue_->stopping) return;
            next = std::move(queue_->jobs.front());
            queue_->jobs.pop_front();
            // Raised under the same lock as the pop, so help() cannot find the list empty while
            // this job goes uncounted.
            ++queue_->running;
        }
        next->runIfQueued();
        std::lock_guard lock(queue_->mutex);
        --queue_->running;
    }
}

} // namespace eng

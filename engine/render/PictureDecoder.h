#pragma once
// Decodes picture files on a few worker threads, so a scene that asks for sixty pictures does not
// decode them one after another on the main thread. The texture is made at once with the size its
// file's header gives (layouts and hit boxes need nothing more); its pixels reach the GPU, on the
// main thread, the first time something draws it. A draw that comes before its decode waits for
// it, or decodes it itself if no worker has started yet, so what is drawn never depends on timing.

#include "engine/render/ShownTexels.h"
#include "engine/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

class PendingPicture;

// The decodes not yet started, shared by the workers and by whoever waits for one of them.
struct DecodeQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<PendingPicture>> jobs;
    bool stopping = false;
    // Jobs a worker has taken and not finished.
    int running = 0;
    // The oldest job, or null (never waits).
    std::shared_ptr<PendingPicture> take();
};

// One picture's decode, shared by the texture waiting for it and the worker doing it.
class PendingPicture {
  public:
    PendingPicture(std::string path, std::string bytes, std::weak_ptr<DecodeQueue> queue);
    ~PendingPicture();
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;

    // Decodes unless someone else has taken it or nobody wants it any more; false if not run.
    bool runIfQueued();
    // Gives `texture` its pixels (or, for a file that did not decode, the stand-in and one line
    // in the log): waits for the decode, or does it here if it has not started.
    void finishInto(Texture& texture);
    [[nodiscard]] bool isDone() const;
    // Nobody waits for it (the texture went, or the decoder stops): a worker skips it.
    void abandon();

  private:
    enum class State { Queued, Running, Done, Abandoned };
    void decode();
    void waitOrRun();

    std::string path_;
    std::string bytes_;
    std::weak_ptr<DecodeQueue> queue_;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    FoundTexels found_{};
    mutable std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Queued;
};

class PictureDecoder {
  public:
    explicit PictureDecoder(unsigned workers);
    // Joins the workers; decodes not yet started are dropped.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the decode of `bytes` (a PNG file read from `path`, its header already checked).
    std::shared_ptr<PendingPicture> decode(std::string path, std::string bytes);

    // Decodes queued pictures on the calling thread until none is queued or `budgetMs` has
    // passed; true once every decode has finished.
    bool help(double budgetMs);

    // Workers for a machine of `cores` cores: the main thread decodes too, so one fewer, at most 3.
    static unsigned workersFor(unsigned cores);

  private:
    void work();

    std::shared_ptr<DecodeQueue> queue_ = std::make_shared<DecodeQueue>();
    std::vector<std::thread> threads_;
};

} // namespace eng

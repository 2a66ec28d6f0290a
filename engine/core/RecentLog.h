#pragma once
// The most recent entries of a log that would otherwise grow for as long as the game runs (the
// sound, host and ad calls kept for dumps): past its capacity the oldest entry goes, and the
// number that went is kept, so a dump can say how much came before what it shows.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace eng {

template <class T> class RecentLog {
  public:
    // Far more than a scripted test or a bug report looks at, and still only a few hundred KB.
    static constexpr size_t kDefaultCapacity = 2048;

    explicit RecentLog(size_t capacity = kDefaultCapacity) : capacity_(capacity ? capacity : 1) {}

    // The new entry, which stays where it is until it is dropped.
    T& push(T entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
        return entries_.back();
    }
    void clear() {
        entries_.clear();
        dropped_ = 0;
    }

    [[nodiscard]] const std::deque<T>& entries() const { return entries_; }
    [[nodiscard]] uint64_t dropped() const { return dropped_; }
    [[nodiscard]] size_t capacity() const { return capacity_; }

  private:
    size_t capacity_;
    std::deque<T> entries_;
    uint64_t dropped_ = 0;
};

// The same bound for a log kept as one sequence (a JSON array that dumps and tests read as it
// is): appends `entry`, drops the oldest past `capacity` and counts it in `dropped`; the new entry.
template <class Sequence, class Entry>
auto& pushRecent(Sequence& log, Entry&& entry, uint64_t& dropped,
                 size_t capacity = RecentLog<int>::kDefaultCapacity) {
    log.push_back(std::forward<Entry>(entry));
    if (log.size() > capacity) {
        log.erase(log.begin());
        ++dropped;
    }
    return log.back();
}

} // namespace eng

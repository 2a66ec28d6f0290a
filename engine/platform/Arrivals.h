#pragma once
// Files that reach the game after it started. The browser edition starts with the few files the
// home screen needs and fetches the rest in the background, a package at a time; a screen whose
// files have not all arrived waits on the loading screen. Everywhere else every file is on the
// disk from the start, so every group has arrived.
//
// A group is a name the game gives a screen's files ("spa"); the browser's page knows which
// packages each group needs.

#include <functional>
#include <string>

namespace eng::arrivals {

// How much of `group` has arrived, from 0 to 1 (1: all of it, and it stays so).
float progress(const std::string& group);
inline bool arrived(const std::string& group) {
    return progress(group) >= 1.0f;
}

// Where the figures come from; an empty one restores the platform's own (tests install theirs).
using Source = std::function<float(const std::string& group)>;
void setSource(Source source);

} // namespace eng::arrivals

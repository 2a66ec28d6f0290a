/*
 * Formats messages into a stack buffer and hands each finished line to the installed sink, or to
 * standard error when there is none. Debug lines pass a priority check first and fall back to
 * SDL's logger instead.
 */
#include "engine/core/Log.h"

#include <SDL_log.h>
#include <cstdarg>
#include <cstdio>
#include <set>
#include <utility>

namespace eng {
namespace {
std::function<void(const std::string&)>& sink() {
    // Built on first call, so logging already works during static initialisation.
    static std::function<void(const std::string&)> s;
    return s;
}
} // namespace

void setLogSink(std::function<void(const std::string&)> s) {
    sink() = std::move(s);
}

void logLine(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void log(const char* fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    // Cuts a longer message to 2047 characters plus the terminator; logLine itself has no such
    // limit.
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    logLine(buf);
}

void logDebug(const char* fmt, ...) {
    // Higher SDL priorities are more severe, so an INFO threshold returns here, before formatting,
    // and a sink gets nothing either.
    if (SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION) > SDL_LOG_PRIORITY_DEBUG) return;
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (sink())
        sink()(buf);
    else
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", buf);
}

void setVerboseLog(bool verbose) {
    if (verbose)
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_DEBUG);
    else
        SDL_LogResetPriorities();
}

static std::set<std::pair<std::string, std::string>>& fileProblemsSaid() {
    static std::set<std::pair<std::string, std::string>> seen;
    return seen;
}

void logFileProblemOnce(const std::string& name, const std::string& problem) {
    // emplace reports false for a pair already in the set; the same name with a new problem logs
    // again.
    if (fileProblemsSaid().emplace(name, problem).second) logLine("cannot read \"" + name + "\": " + problem);
}

void forgetLoggedFileProblems() {
    fileProblemsSaid().clear();
}

} // namespace eng

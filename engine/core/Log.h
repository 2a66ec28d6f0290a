#pragma once
// The engine's one log sink: standard error, one line per call. Tests may capture it.
// Problems a player should see go through log and logLine; figures for developers through
// logDebug, at SDL's debug priority, shown only once setVerboseLog(true) lowers it.

#include <functional>
#include <string>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Shows the debug lines (the game's own and SDL's) or hides them again (the default).
void setVerboseLog(bool verbose);
// Logs a missing or unreadable file once per name and reason for the life of the process.
void logFileProblemOnce(const std::string& name, const std::string& problem);
// Forgets what logFileProblemOnce has said: a new director starts a new game, which says it again.
void forgetLoggedFileProblems();

// Replaces the sink (nullptr restores standard error). Tests use it to assert on what was logged.
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace eng

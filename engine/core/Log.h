#pragma once
// The engine's one log sink: standard error, one line per call. Tests may capture it.

#include <functional>
#include <string>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
// Logs a missing or unreadable file once per name and reason for the life of the process.
void logFileProblemOnce(const std::string& name, const std::string& problem);
// Forgets what logFileProblemOnce has said: a new director starts a new game, which says it again.
void forgetLoggedFileProblems();

// Replaces the sink (nullptr restores standard error). Tests use it to assert on what was logged.
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace eng

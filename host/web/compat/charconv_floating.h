#pragma once
// The browser build's C++ library (emscripten 3.1.6's libc++) has std::to_chars and
// std::from_chars for integers only. The build includes this header in every source, so the
// floating-point forms the game uses exist there too, with the same results for what the game
// prints and reads: the shortest text that reads back to the same value, and the same
// refusals (leading space or '+', hexadecimal).
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

namespace salon_web_detail {
template <class T> inline to_chars_result toChars(char* first, char* last, T value) {
    char buf[64];
    int n = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buf, nullptr)) == value || value != value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc{}};
}

template <class T> inline from_chars_result fromChars(const char* first, const char* last, T& value) {
    char buf[128];
    const size_t len = static_cast<size_t>(last - first);
    if (len == 0 || len >= sizeof buf || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
        return {first, errc::invalid_argument};
    std::memcpy(buf, first, len);
    buf[len] = '\0';
    if (std::strpbrk(buf, "xX")) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(buf, &end);
    if (end == buf) return {first, errc::invalid_argument};
    const char* stop = first + (end - buf);
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<T>(d);
    return {stop, errc{}};
}
} // namespace salon_web_detail

inline to_chars_result to_chars(char* first, char* last, double value) {
    return salon_web_detail::toChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return salon_web_detail::toChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return salon_web_detail::fromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return salon_web_detail::fromChars(first, last, value);
}

} // namespace std

#pragma once
// Every word the grown-ups' gate shows, kept together so they can be read and changed in one place.

#include <array>

namespace salon {
namespace gate_texts {
inline constexpr const char* kTitle = "For grown-ups";
inline constexpr const char* kPrompt = "Tap the numbers in this order:";
// The asked digits are written out, so a child who knows the shapes of digits cannot match them.
inline constexpr std::array<const char*, 10> kNumberWords = {"zero", "one", "two",   "three", "four",
                                                             "five", "six", "seven", "eight", "nine"};
inline constexpr const char* kWordSeparator = ", ";
inline constexpr const char* kFont = "arial.ttf";
} // namespace gate_texts

} // namespace salon

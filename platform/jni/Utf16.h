#pragma once
// The game's strings are UTF-8; Java's are UTF-16. JNI's own "UTF" calls speak modified UTF-8,
// which differs from UTF-8 for NUL and for every character outside the basic plane (an emoji
// arrives as two three-byte surrogates), so the bridge converts through UTF-16 instead.

#include <string>
#include <string_view>

namespace salon {
// Bytes that are not valid UTF-8 (a stray continuation byte, a cut-off or overlong sequence, an
// encoded surrogate, anything past U+10FFFF) each become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace salon

// The bridge's string conversion: the game's UTF-8 to Java's UTF-16 and back, with what is not
// valid on either side replaced instead of passed on.

#include "platform/jni/Utf16.h"

#include "tests/game/GameTestSupport.h"

#include <gtest/gtest.h>

using namespace salon;

namespace {

// A text in UTF-8 and the UTF-16 it becomes.
struct TextCase {
    std::string name;
    std::string utf8;
    std::u16string utf16;
    // GoogleTest finds this through the argument's type and prints the case name in place of a
    // dump of the struct's bytes.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class ValidText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValidText, ConvertsBothWaysUnchanged) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    // Checked only for valid texts: a replaced byte cannot be recovered, so invalid input has no
    // way back.
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
}

// The surrogate pair for U+1F470: less 0x10000 it is 0xF470, whose upper bits 0x3D give d83d and
// whose low ten bits 0x70 give dc70. The text with a zero inside passes its length, 3, since a
// string built from the bare literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValidText,
    ::testing::Values(TextCase{"empty", "", u""}, TextCase{"ascii", "Lookbella.png", u"Lookbella.png"},
                      TextCase{"two_bytes",
                               "\xc3\x87"
                               "a",
                               u"\u00c7a"},
                      TextCase{"three_bytes", "\xe4\xb8\xad", u"\u4e2d"},
                      // Outside the basic plane: one UTF-8 sequence, a surrogate pair in Java.
                      TextCase{"four_bytes", "\xf0\x9f\x91\xb0", u"\xd83d\xdc70"},
                      TextCase{"largest", "\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
                      TextCase{"nul_inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
    gametest::CaseName{});

class InvalidUtf8 : public ::testing::TestWithParam<TextCase> {};

TEST_P(InvalidUtf8, BecomesReplacementCharactersAndKeepsWhatFollows) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
}

// Each rejected byte gives one U+FFFD, so a cut-off "\xe4\xb8" gives two, not one for the whole
// sequence. The bytes f4 90 80 80 would decode to 0x110000, one past the largest code point.
INSTANTIATE_TEST_SUITE_P(
    Bytes, InvalidUtf8,
    ::testing::Values(TextCase{"stray_continuation", "a\x80z", u"a\ufffdz"},
                      TextCase{"cut_off_at_the_end", "a\xe4\xb8", u"a\ufffd\ufffd"},
                      TextCase{"cut_off_by_ascii", "\xe4z", u"\ufffdz"},
                      TextCase{"overlong_slash", "\xc0\xaf", u"\ufffd\ufffd"},
                      TextCase{"encoded_surrogate", "\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},
                      TextCase{"past_unicode", "\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
                      TextCase{"not_a_lead",
                               "\xff"
                               "b",
                               u"\ufffdb"}),
    gametest::CaseName{});

TEST(InvalidUtf16, ASurrogateWithoutItsPartnerBecomesAReplacementCharacter) {
    const std::string replacement = "\xef\xbf\xbd";
    EXPECT_EQ(Utf16ToUtf8(u"a\xd83d"), "a" + replacement);
    EXPECT_EQ(Utf16ToUtf8(u"\xdc70z"), replacement + "z");
    EXPECT_EQ(Utf16ToUtf8(u"\xdc70\xd83d"), replacement + replacement) << "a pair the wrong way round";
    // The first high surrogate is replaced alone; the second must still be tried as the start of a
    // pair.
    EXPECT_EQ(Utf16ToUtf8(u"\xd83d\xd83d\xdc70"), replacement + "\xf0\x9f\x91\xb0");
}

} // namespace

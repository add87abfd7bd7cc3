#include "numtext/quote.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace plandrix {
namespace {

struct Quoting {
  const char* name;
  std::string text;
  std::string shown;
};

// What a message quotes of a typed text: what can be seen as it is, the rest
// by its code point, bad bytes as U+FFFD.
const Quoting kQuoted[] = {
    {"plain", "abc 12", "abc 12"},
    {"empty", "", ""},
    {"Arabic and Eastern digits", "س ١٢٫٥ − ٣", "س ١٢٫٥ − ٣"},
    {"four-byte character", "x 𝑥", "x 𝑥"},
    {"right-to-left mark", "\u200F5", "U+200F5"},
    {"left-to-right mark", "5\u200E", "5U+200E"},
    {"Arabic letter mark", "\u061C7", "U+061C7"},
    {"isolates", "\u2066-1\u2069", "U+2066-1U+2069"},
    {"first strong isolate", "\u2068x", "U+2068x"},
    {"override", "\u202Eabc", "U+202Eabc"},
    {"zero-width space and joiners", "1\u200B2\u200C3\u200D", "1U+200B2U+200C3U+200D"},
    {"word joiner", "1\u20602", "1U+20602"},
    {"byte order mark", "\uFEFFmenu", "U+FEFFmenu"},
    {"soft hyphen", "1\u00AD2", "1U+00AD2"},
    {"tag character", "a\U000E0041", "aU+E0041"},
    {"NUL", std::string("a\0b", 3), "aU+0000b"},
    {"escape", "\x1B[2J", "U+001B[2J"},
    {"tab, line feed, carriage return", "1\t2\n3\r", "1U+00092U+000A3U+000D"},
    {"delete", "a\x7F", "aU+007F"},
    {"C1 control", "a\u0085", "aU+0085"},
    {"line separator", "a\u2028b", "aU+2028b"},
    {"stray continuation byte", "a\x80z", "a\uFFFDz"},
    {"lead byte without its tail", "a\xD9", "a\uFFFD"},
    {"cut-off three-byte sequence", "\xE2\x80", "\uFFFD\uFFFD"},
    {"overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
    {"overlong three bytes", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
    {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"byte FF", "\xFF", "\uFFFD"},
    {"the replacement character itself", "\uFFFD", "\uFFFD"},
};

TEST(QuotedText, WritesWhatCannotBeSeenByItsCodePoint) {
  for (const Quoting& q : kQuoted) {
    EXPECT_EQ(QuotedText(q.text), q.shown) << q.name;
  }
}

std::string Repeat(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// The cut counts characters, not bytes, and an unseen one as one.
const Quoting kCut[] = {
    {"40 letters stay whole", std::string(40, 'a'), std::string(40, 'a')},
    {"41 letters lose the last", std::string(41, 'a'), std::string(40, 'a') + "…"},
    {"a box of 50 MB", std::string(50'000'000, '7'), std::string(40, '7') + "…"},
    {"40 Arabic letters (80 bytes) stay whole", Repeat("س", 40), Repeat("س", 40)},
    {"41 Arabic letters lose the last", Repeat("س", 41), Repeat("س", 40) + "…"},
    {"marks count as one character each", std::string(39, '1') + "\u200F\u200F",
     std::string(39, '1') + "U+200F…"},
    {"a bad byte counts as one", std::string(39, '1') + "\xFF\xFF",
     std::string(39, '1') + "\uFFFD…"},
};

TEST(QuotedText, CutsALongTextAtFortyCharacters) {
  for (const Quoting& q : kCut) {
    EXPECT_EQ(QuotedText(q.text), q.shown) << q.name;
  }
}

}  // namespace
}  // namespace plandrix

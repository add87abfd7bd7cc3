/*
 * Compares QuotedText with expected strings, first from tables of ordinary, unseen and malformed
 * input, then at the edges of valid UTF-8, at both ends of every unseen range, and at the length
 * limit. For the ranges, Utf8 builds the input and CodePoint the expected text, each from the bare
 * code point. In all the tables a malformed sequence gives one U+FFFD for each of its bytes, and
 * reading resumes at the very next byte.
 */
#include "numtext/quote.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace plandrix {
namespace {

// The name only labels a failure. The texts are std::string and not char pointers because one of
// them holds a NUL, where a pointer's text would end.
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

// A code point is written with no separator after it, so U+200F5 in the table is the mark U+200F
// followed by a typed 5.
TEST(QuotedText, WritesWhatCannotBeSeenByItsCodePoint) {
  for (const Quoting& q : kQuoted) {
    EXPECT_EQ(QuotedText(q.text), q.shown) << q.name;
  }
}

// Where valid UTF-8 begins and ends, at each length of sequence.
const Quoting kEncodingEdges[] = {
    {"last two-byte lead", "\xDF\xBF", "\xDF\xBF"},
    {"first three-byte lead", "\xE0\xA4\x85", "\xE0\xA4\x85"},
    {"a four-byte lead between the checked ones", "\xF1\x80\x80\x80", "\xF1\x80\x80\x80"},
    {"the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"a lead beyond the last", "\xF5\x80\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"continuation bytes alone", "\x80\x80\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"an ASCII byte after a lead", "\xC3\x7F", "\uFFFDU+007F"},
    {"an ASCII byte third", "\xE2\x82\x7F", "\uFFFD\uFFFDU+007F"},
};

// The edges lie in the second byte as well as in the lead: F4 8F BF BF is the last code point,
// while F4 90 80 80 is already beyond it. After the lone lead C3, the 7F is read afresh and
// written as U+007F.
TEST(QuotedText, TakesOnlyValidUtf8) {
  for (const Quoting& q : kEncodingEdges) {
    EXPECT_EQ(QuotedText(q.text), q.shown) << q.name;
  }
  // A sequence cut short by the text's end is cut short, whatever follows
  // the text where it was taken from.
  const std::string whole = "\u0661\u2212\U0001D465";
  // The characters take 2, 3 and 4 bytes and so end at 2, 5 and 9. These cuts are all the places
  // inside one; at 2 or 5 the text would be whole.
  for (std::size_t cut : {1u, 3u, 4u, 6u, 7u, 8u}) {
    // The view shares the full buffer, so a decoder that read past its end would find the missing
    // bytes and show the character.
    const std::string_view part(whole.data(), cut);
    const std::string shown = QuotedText(part);
    EXPECT_TRUE(shown.ends_with("\uFFFD")) << cut << ": " << shown;
  }
}

// The UTF-8 form of code point c.
std::string Utf8(char32_t c) {
  std::string s;
  // Each value passed is at most 0xFF, so the cast keeps the whole byte. Code point 0 is appended
  // as a real NUL byte.
  const auto put = [&s](char32_t bits) { s += static_cast<char>(bits); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    // U+061C gives 0xC0 | 0x18 = D8, then 0x80 | 0x1C = 9C.
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    // U+E0000 gives F3 A0 80 80. Nothing here rejects surrogates or values above U+10FFFF, so
    // callers must not pass them.
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  return s;
}

// The characters written as code points, range by range: each range's ends
// are written so, the characters just outside it are shown as they are.
struct Unseen {
  const char* name;
  // Both ends are inclusive; a single character has first equal to last.
  char32_t first, last;
};
// Ranges that touch must be joined into one entry, because the test expects the characters just
// before and just after each entry to be shown as they are.
const Unseen kUnseen[] = {
    {"C0 controls", 0x00, 0x1F},
    {"DEL and C1 controls", 0x7F, 0x9F},
    {"soft hyphen", 0xAD, 0xAD},
    {"combining grapheme joiner", 0x34F, 0x34F},
    {"Arabic letter mark", 0x61C, 0x61C},
    {"Mongolian vowel separator", 0x180E, 0x180E},
    {"zero-width and directional marks", 0x200B, 0x200F},
    {"line breaks, embeddings and overrides", 0x2028, 0x202E},
    {"joiners, invisible operators and isolates", 0x2060, 0x206F},
    {"byte order mark", 0xFEFF, 0xFEFF},
    {"interlinear annotation", 0xFFF9, 0xFFFB},
    {"tags", 0xE0000, 0xE007F},
};

std::string CodePoint(char32_t c) {
  char text[16];
  // At least four digits, more when needed: 0 gives U+0000 and 0xE0041 gives U+E0041.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

TEST(QuotedText, WritesExactlyTheUnseenRangesByCodePoint) {
  for (const Unseen& u : kUnseen) {
    SCOPED_TRACE(u.name);
    for (char32_t c : {u.first, u.last}) EXPECT_EQ(QuotedText(Utf8(c)), CodePoint(c));
    // The first range starts at 0, which has no character before it; the unsigned subtraction
    // would wrap round.
    if (u.first > 0) {
      EXPECT_EQ(QuotedText(Utf8(u.first - 1)), Utf8(u.first - 1));
    }
    EXPECT_EQ(QuotedText(Utf8(u.last + 1)), Utf8(u.last + 1));
  }
}

// Repeats a piece of several bytes, such as an Arabic letter, which the fill constructor of
// std::string cannot do.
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
  // The limit applies to what was typed, not to what is written. After 39 digits the first mark is
  // the fortieth character and appears in full as U+200F; the second is replaced by the ellipsis.
  for (const Quoting& q : kCut) {
    EXPECT_EQ(QuotedText(q.text), q.shown) << q.name;
  }
}

}  // namespace
}  // namespace plandrix

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plandrix {

// How many characters (code points) of a typed text a message quotes; the
// rest is cut off with "…", so that a huge box or script line makes a short
// message.
inline constexpr std::size_t kQuotedLength = 40;

// A typed or scripted text as a message quotes it, every message alike: its
// first kQuotedLength characters, each one that cannot be seen or would act
// on the text around it (control characters, NUL, ESC, the byte order mark,
// the bidirectional and zero-width marks) written as its code point, "U+200F";
// a byte that is no part of valid UTF-8 as U+FFFD "�". The quote marks
// around it are the message's own.
std::string QuotedText(std::string_view text);

// Whether code point c is one that QuotedText writes as "U+XXXX".
bool IsUnseen(char32_t c);

}  // namespace plandrix

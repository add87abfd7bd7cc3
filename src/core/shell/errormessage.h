#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "i18n/language.h"
#include "numtext/runerror.h"

namespace plandrix {

// The line for an error that ended an operation, in one language: what went
// wrong and, where a box's text caused it, which box (by its symbol in its
// panel and its designer name), then the message. "Error: Not a number —
// box a of the absolute-value equation (Text1): the box is empty". A box's
// letter is Arabic in an Arabic line of the Mashriq's notation, Latin
// otherwise.
std::string DescribeError(const RunError& error, Language language, Notation notation);
// In the language's own notation.
std::string DescribeError(const RunError& error, Language language);

// What a message box shows: the line in the interface's language, then,
// when a second language is set and is another, its line under it.
std::string ErrorLines(const RunError& error, Language language, std::optional<Language> second,
                       Notation notation);

// The line for a fault of the program's own, which has no message of its
// kind: its English what() follows, except in Arabic.
std::string UnexpectedErrorLine(std::string_view what, Language language);

}  // namespace plandrix

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numtext/checked.h"

namespace plandrix {

// Every number lives in a box as UTF-8 text. These are the only conversions
// between box texts and doubles. None depends on the process' locale.
//
// Both readers take Eastern Arabic (U+0660-U+0669) and Persian (U+06F0-U+06F9)
// digits, the Arabic decimal separator U+066B and the minus sign U+2212 as
// their ASCII forms, and drop the directional and zero-width marks (U+061C,
// U+200B-U+200F, U+2066-U+2069, U+FEFF) wherever they stand.

// Strict: blanks around exactly one number (sign, digits with at most one
// point, optional exponent E or e with sign and digits). Anything else, or an
// empty text, raises RunError (not a number); a value beyond the double range
// raises RunError (overflow).
double ToNumber(std::string_view text);

// Lenient: removes blanks, tabs and line breaks wherever they stand, then reads
// the longest leading number (exponent letter E, e, D or d); 0 when there is
// none. Raises RunError (overflow) only for a number beyond the double range.
double ValOf(std::string_view text);

// The same readers for a number to compute with, as the boxes are read: a
// number with a digit other than 0 whose value underflows to 0 or to a
// subnormal raises RunError (overflow, "too small to compute with"), where
// ToNumber and ValOf read it as 0 or as the subnormal. A typed 0 reads as 0.
double ToOperand(std::string_view text);
double ValOfOperand(std::string_view text);

// At most 15 significant digits, as printf("%.15G") shows them in the C locale,
// except that -0 shows as 0. x must be finite.
std::string ToText(double x);

// x rounded to at most `significant` digits (1 to 15), written as ToText
// writes it: 1.41421 for the square root of 2 at 6 digits, -27, 1E+20.
std::string ToShortText(double x, int significant);

// ValOf(ToText(x)): x rounded to 15 significant digits. The failing form
// reports overflow for values whose 15-digit text lies beyond the double
// range (those near 1.8E+308). Most values are rounded without making the
// text, by arithmetic that gives the same double (numtext/normalize.h).
Checked TryNormalize(double x);
inline double Normalize(double x) { return TryNormalize(x).OrThrow(); }

// text without the blanks and tabs at either end, as the readers see a box.
std::string_view TrimBlanks(std::string_view text);

// The length of the directional or zero-width mark at text[i], which the
// readers drop wherever it stands (pasted numbers bring them along): U+061C,
// U+200B-U+200F, U+2066-U+2069 and U+FEFF; 0 when none starts there.
std::size_t MarkLengthAt(std::string_view text, std::size_t i);

// Where the reader's translation of Arabic and Persian digits (and its
// dropping of the marks) lives, for other units that parse digit strings
// themselves. Returns text itself when it holds none of the translated
// characters, otherwise the translation in scratch.
std::string_view AsciiNumberText(std::string_view text, std::string& scratch);

}  // namespace plandrix

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "math/tree.h"
#include "steps/writing.h"

namespace plandrix {

// How a formula's runs are drawn: Latin letters slanted as mathematics
// writes them, everything else upright.
enum class MathFace : unsigned char { Upright, Italic };

// The size of a run of text in pixels from its baseline; ascent up, descent
// down, both positive, as tight as the glyphs.
struct RunSize {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// The front end's fonts. level 0 is the sentence's own size, 1 an
// exponent's or a logarithm's base, 2 one inside those.
class MathMetrics {
 public:
  virtual ~MathMetrics() = default;
  virtual RunSize Measure(std::string_view text, MathFace face, int level) const = 0;
};

// What a laid-out formula draws, from its box's left end on its baseline, y
// growing downwards: runs of text (each drawn left to right as one piece, an
// Arabic word shaped in it) and strokes (fraction bars, the radical, bars,
// brackets taller than a line).
struct MathItem {
  enum class Kind : unsigned char { Run, Line, Bracket };
  Kind kind = Kind::Run;
  double x = 0;          // Run: its left end; Line: one end; Bracket: its left side
  double y = 0;          // Run: its baseline; Line: one end; Bracket: its top
  double x2 = 0;         // Line: the other end; Bracket: its right side
  double y2 = 0;         // Line: the other end; Bracket: its bottom
  double thickness = 0;  // Line, Bracket: the stroke's width
  std::string text;      // Run: the text; Bracket: "(" or ")"
  MathFace face = MathFace::Upright;
  int level = 0;
};

struct MathBox {
  double width = 0;
  double ascent = 0;
  double descent = 0;
  std::vector<MathItem> items;
};

// Lays out a tree as the notation writes it (math/notation.h): the
// Mashriq's right to left, an exponent at the upper left of its base, the
// radical opening to the left and the inequality signs mirrored; the others
// left to right. Numbers keep their digits' order in both.
MathBox LayOut(const MathNode& shown, Notation notation, const MathMetrics& metrics);

// A formula's text, as the step templates write it, laid out.
MathBox LayOutFormula(std::string_view formula, Notation notation, bool eastern,
                      const MathMetrics& metrics);

}  // namespace plandrix

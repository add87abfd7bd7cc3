// The formula parser on any text: it never loses a character, and the
// notation, MathML and layout of whatever it reads never fail; the MathML's
// text is always escaped.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzzcheck.h"
#include "math/layout.h"
#include "math/mathml.h"
#include "math/notation.h"
#include "math/parse.h"

namespace {

using namespace plandrix;

// Every run as wide as its bytes, as tall as a line.
class ByteMetrics : public MathMetrics {
 public:
  RunSize Measure(std::string_view text, MathFace, int level) const override {
    return {static_cast<double>(text.size()) * (3 - level), 7.0, 2.0};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TimeBudget budget;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MathNode tree = ParseFormula(text);
  if (Plain(tree) != text) fuzz::Broken("the tree lost characters", std::string(text));
  for (Notation notation : {Notation::Mashriq, Notation::International, Notation::Maghreb}) {
    const std::string mathml = MathML(InNotation(tree, notation, true), notation);
    // Between the tags, no bare < or >: the text was escaped.
    int depth = 0;
    for (char c : mathml) {
      if (c == '<') ++depth;
      if (c == '>') --depth;
      if (depth < 0 || depth > 1) fuzz::Broken("unescaped markup", mathml);
    }
    const ByteMetrics metrics;
    const MathBox box = LayOut(InNotation(tree, notation, false), notation, metrics);
    if (!(box.width >= 0 && box.ascent >= 0 && box.descent >= 0)) {
      fuzz::Broken("a box of negative size", std::string(text));
    }
  }
  return 0;
}

/*
 * Turns a formula tree into one flat list of positioned text runs and strokes. LayOut builds a
 * Layout with the reading direction and the fonts, and Box picks the method for a node's kind; a
 * composite node boxes its kids through Box again, then copies their items into its own box at an
 * offset with Place. A box's origin is the left end of its baseline and y grows downwards, so
 * raising a part takes a negative offset, while ascent and descent stay positive distances.
 * Direction is settled here in the coordinates: the items come out in plain left-to-right pixels.
 */
#include "math/layout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "math/notation.h"
#include "math/parse.h"

namespace plandrix {
namespace {

using Kind = MathNode::Kind;

// The deepest size level. Levels are clamped to it, so exponents nested three deep are measured at
// 1, 2 and 2 and never ask the fonts for a level 3.
constexpr int kSmallest = 2;

// The operators set apart from their neighbours by a wider space than the
// arithmetic ones.
constexpr std::array<std::string_view, 9> kRelations = {"=", "<", ">", "≤", "≥",
                                                        "≈", "∪", "→", "±"};

// What Arabic, read from the right, writes as the mirror image.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMirrored = {{
    {"<", ">"},
    {">", "<"},
    {"≤", "≥"},
    {"≥", "≤"},
}};

bool IsRelation(std::string_view op) {
  return std::find(kRelations.begin(), kRelations.end(), op) != kRelations.end();
}

// Compares bytes, so a letter outside ASCII fails on its first byte. Empty text is not Latin
// either.
bool IsLatin(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// Copies the items shifted, and leaves the size of the target alone: the caller must set its
// width, ascent and descent. Both ends move whatever the item's kind, so strokes keep their length
// and slope.
void Place(const MathBox& part, double dx, double dy, MathBox& into) {
  for (MathItem item : part.items) {
    item.x += dx;
    item.y += dy;
    item.x2 += dx;
    item.y2 += dy;
    into.items.push_back(std::move(item));
  }
}

// Holds the metrics by reference, so they must outlive it; LayOut uses it as a temporary within
// one call. It keeps no state between nodes, which lets Box recurse freely.
class Layout {
 public:
  Layout(bool rtl, const MathMetrics& metrics) : rtl_(rtl), metrics_(metrics) {}

  // The level is handed down from parent to kid and decides the font size. A mixed number is
  // spaced as a row, its whole part and fraction being neighbours without an operator.
  MathBox Box(const MathNode& node, int level) const {
    switch (node.kind) {
      case Kind::Text:
      case Kind::Number:
        return Run(node.text, MathFace::Upright, level);
      case Kind::Letter:
        // The size counts bytes: a lone x is slanted, while an Arabic letter, two bytes in UTF-8,
        // and a name of several Latin letters stay upright.
        return Run(
            node.text,
            node.text.size() == 1 && IsLatin(node.text) ? MathFace::Italic : MathFace::Upright,
            level);
      case Kind::Operator:
        return Run(Mirror(node.text), MathFace::Upright, level);
      case Kind::Recurring:
        return Recurring(node, level);
      case Kind::Row:
      case Kind::Mixed:
        return Row(node.kids, level);
      case Kind::Fence:
        return Fence(node, level);
      case Kind::Power:
        return Power(node, level);
      case Kind::Fraction:
        return Fraction(node, level);
      case Kind::Root:
        return Root(node, level);
      case Kind::Log:
        return Log(node, level);
    }
    return {};
  }

 private:
  // The font's x-height, which the spaces, shifts and strokes follow.
  double Ex(int level) const {
    // At least one pixel, so that spaces and shifts derived from it never collapse to zero with a
    // tiny font.
    return std::max(1.0, metrics_.Measure("x", MathFace::Upright, level).ascent);
  }
  // A tenth of the x-height but never thinner than a pixel: 1 for an x-height of 8, 2 for one of
  // 20.
  double Stroke(int level) const { return std::max(1.0, Ex(level) * 0.1); }

  // Swaps a sign only when the whole text matches and the formula reads from the right; any other
  // operator comes back as it was.
  std::string Mirror(const std::string& op) const {
    if (rtl_) {
      for (const auto& [from, to] : kMirrored) {
        if (op == from) return std::string(to);
      }
    }
    return op;
  }

  // A single item left at x 0 on the baseline; the callers move it with Place.
  MathBox Run(const std::string& text, MathFace face, int level) const {
    const RunSize size = metrics_.Measure(text, face, level);
    MathBox box{size.width, size.ascent, size.descent, {}};
    MathItem run;
    run.text = text;
    run.face = face;
    run.level = level;
    box.items.push_back(std::move(run));
    return box;
  }

  // Boxes side by side in reading order, from the right in Arabic, with the
  // space before each.
  MathBox Line(const std::vector<std::pair<MathBox, double>>& parts) const {
    MathBox line;
    double width = 0;
    for (const auto& [part, space] : parts) width += space + part.width;
    // The pen starts at the right edge for Arabic and moves left. Widths 10 and 6 with spaces 0
    // and 2 make 18: left to right the parts stand at 0 and 12, right to left at 8 and 0. Either
    // way the space falls between a part and the one read before it.
    double x = rtl_ ? width : 0;
    for (const auto& [part, space] : parts) {
      double left = 0;
      if (rtl_) {
        x -= space + part.width;
        left = x;
      } else {
        x += space;
        left = x;
        x += part.width;
      }
      Place(part, left, 0, line);
      line.ascent = std::max(line.ascent, part.ascent);
      line.descent = std::max(line.descent, part.descent);
    }
    line.width = width;
    return line;
  }

  // Chooses the space before each kid from what came before it, then leaves the placing to Line.
  // With an x-height of 10, in a = −b the equals sign gets 5.5 before it and asks for 5.5 after;
  // the minus follows an operator, so it is a prefix, takes those 5.5 and leaves 0, and b sits
  // tight against it.
  MathBox Row(const std::vector<MathNode>& kids, int level) const {
    std::vector<std::pair<MathBox, double>> parts;
    const double ex = Ex(level);
    double after = 0;  // the space an operator leaves after itself
    // Starts true so that a leading sign counts as a prefix. It also guards the pointer below:
    // Juxtaposed is reached only after a kid that is no operator, when previous has been set.
    bool previous_operator = true;
    const MathNode* previous = nullptr;
    for (const MathNode& kid : kids) {
      double space = 0;
      if (kid.kind == Kind::Operator) {
        const bool prefix = previous_operator;
        const bool comma = kid.text == "," || kid.text == "،" || kid.text == ";";
        const double wide = IsRelation(kid.text) ? 0.55 * ex : 0.4 * ex;
        // The Maghreb's semicolon stands apart from the member before it too,
        // so that {1 ; 2,5} never reads as {1, 2, 5}.
        const double before = kid.text == ";" ? 0.4 * ex : 0;
        // The larger of the two claims wins rather than their sum, so neighbouring operators don't
        // double the gap. A comma claims nothing before itself and 0.6 of the x-height after.
        space = prefix || comma ? std::max(after, before) : std::max(after, wide);
        after = prefix ? 0 : comma ? 0.6 * ex : wide;
        previous_operator = true;
      } else {
        space = previous_operator ? after : Juxtaposed(*previous, kid, ex);
        after = 0;
        previous_operator = false;
      }
      previous = &kid;
      // The first part's space is dropped, so a row never begins with a gap, even when it opens
      // with a semicolon.
      parts.emplace_back(Box(kid, level), parts.empty() ? 0 : space);
    }
    return Line(parts);
  }

  // Factors side by side: a logarithm, or a letter beside a letter, stands
  // a thin space apart, so that س لوهـ and أ جـ never read as one word.
  static double Juxtaposed(const MathNode& left, const MathNode& right, double ex) {
    const auto apart = [](const MathNode& node) { return node.kind == Kind::Log; };
    if (apart(left) || apart(right)) return 0.35 * ex;
    if (left.kind == Kind::Letter && right.kind == Kind::Letter) return 0.3 * ex;
    return 0.12 * ex;
  }

  // Draws the fence in one of three ways: absolute-value bars as lines, brackets as glyphs, or
  // tall parentheses as strokes stretched to the content. The text holds both marks and is cut at
  // half its bytes, so the two must be of equal byte length. Without a kid the marks close round
  // an empty box.
  MathBox Fence(const MathNode& node, int level) const {
    MathBox inner = node.kids.empty() ? MathBox{} : Box(node.kids[0], level);
    const double ex = Ex(level);
    const double stroke = Stroke(level);
    const std::size_t half = node.text.size() / 2;
    const std::string open = node.text.substr(0, half);
    const std::string close = node.text.substr(half);
    MathBox fenced;
    if (open == "|") {
      const double pad = 0.25 * ex;
      const double top = -(inner.ascent + 0.15 * ex);
      const double bottom = inner.descent + 0.15 * ex;
      fenced.width = inner.width + 2 * pad + 2 * stroke;
      Place(inner, pad + stroke, 0, fenced);
      // A line's x is the middle of its stroke, so half a stroke inwards keeps the bar's outer
      // edge on the box's edge.
      for (double x : {stroke / 2, fenced.width - stroke / 2}) {
        MathItem bar;
        bar.kind = MathItem::Kind::Line;
        bar.x = bar.x2 = x;
        bar.y = top;
        bar.y2 = bottom;
        bar.thickness = stroke;
        fenced.items.push_back(bar);
      }
      fenced.ascent = -top;
      fenced.descent = bottom;
      return fenced;
    }
    // Whichever way the formula reads, the bracket on the left opens to the
    // right: in Arabic the opening bracket stands on the right, mirrored.
    const std::string left = open == "{" ? "{" : open == "[" ? "[" : "(";
    const std::string right = close == "}" ? "}" : close == "]" ? "]" : ")";
    const RunSize glyph = metrics_.Measure(left, MathFace::Upright, level);
    // Glyphs serve until the content is more than 15% taller than they are: for a parenthesis 20
    // high, up to 23. Braces and square brackets remain glyphs at any height.
    const bool tall =
        left == "(" && inner.ascent + inner.descent > 1.15 * (glyph.ascent + glyph.descent);
    if (!tall) {
      MathBox l = Run(left, MathFace::Upright, level);
      MathBox r = Run(right, MathFace::Upright, level);
      const double pad = 0.08 * ex;
      fenced.width = l.width + pad + inner.width + pad + r.width;
      Place(l, 0, 0, fenced);
      Place(inner, l.width + pad, 0, fenced);
      Place(r, fenced.width - r.width, 0, fenced);
      fenced.ascent = std::max({l.ascent, inner.ascent, r.ascent});
      fenced.descent = std::max({l.descent, inner.descent, r.descent});
      return fenced;
    }
    const double top = -(inner.ascent + 0.2 * ex);
    const double bottom = inner.descent + 0.2 * ex;
    // The curve widens with the height so that a tall one keeps its shape: 12 for a height of 100,
    // but never narrower than the font's own glyph.
    const double curve = std::max(glyph.width, 0.12 * (bottom - top));
    fenced.width = curve + inner.width + curve;
    Place(inner, curve, 0, fenced);
    for (const auto& [from, glyph_text] :
         {std::pair{0.0, "("}, std::pair{curve + inner.width, ")"}}) {
      MathItem bracket;
      bracket.kind = MathItem::Kind::Bracket;
      bracket.x = from + 0.15 * curve;
      bracket.x2 = from + 0.85 * curve;
      bracket.y = top;
      bracket.y2 = bottom;
      bracket.thickness = stroke;
      bracket.text = glyph_text;
      fenced.items.push_back(bracket);
    }
    fenced.ascent = -top;
    fenced.descent = bottom;
    return fenced;
  }

  // Raises the exponent by the largest of three distances. With an x-height of 10, a base ascent
  // of 14 and an exponent of ascent 10 and descent 2, they are 9.5, 7.5 and 5, so it rises 9.5.
  // Anything but a base and an exponent gives an empty box.
  MathBox Power(const MathNode& node, int level) const {
    if (node.kids.size() != 2) return {};
    const MathBox base = Box(node.kids[0], level);
    const int up = std::min(level + 1, kSmallest);
    const MathBox exponent = Box(node.kids[1], up);
    // The exponent's baseline well above the base's middle, its foot above
    // the base's baseline.
    const double raise = std::max({base.ascent - 0.45 * exponent.ascent, 0.75 * Ex(level),
                                   exponent.descent + 0.3 * Ex(level)});
    const double kern = 0.1 * Ex(level);
    MathBox power;
    power.width = base.width + kern + exponent.width;
    if (rtl_) {
      Place(exponent, 0, -raise, power);
      Place(base, exponent.width + kern, 0, power);
    } else {
      Place(base, 0, 0, power);
      Place(exponent, base.width + kern, -raise, power);
    }
    power.ascent = std::max(base.ascent, raise + exponent.ascent);
    // The raise exceeds the exponent's descent by at least 0.3 of the x-height, so the second term
    // is negative and the base decides.
    power.descent = std::max(base.descent, exponent.descent - raise);
    return power;
  }

  // Centres both parts about a bar half an x-height above the baseline, so the result is the same
  // in either direction. Inside an exponent the parts go one level smaller, down to the smallest.
  MathBox Fraction(const MathNode& node, int level) const {
    if (node.kids.size() != 2) return {};
    // The sentence's own fractions keep its size, as the books print them.
    const int inner = level == 0 ? 0 : std::min(level + 1, kSmallest);
    const MathBox numerator = Box(node.kids[0], inner);
    const MathBox denominator = Box(node.kids[1], inner);
    const double ex = Ex(level);
    const double stroke = Stroke(level);
    const double axis = 0.5 * ex;
    const double gap = 0.25 * ex;
    const double pad = 0.15 * ex;
    MathBox fraction;
    fraction.width = std::max(numerator.width, denominator.width) + 2 * pad;
    // Distances from the fraction's baseline to those of its parts. With an x-height of 10 and a
    // stroke of 1, a numerator of descent 2 goes up 5 + 0.5 + 2.5 + 2 = 10, and a denominator of
    // ascent 10 goes down −5 + 0.5 + 2.5 + 10 = 8.
    const double up = axis + stroke / 2 + gap + numerator.descent;
    const double down = -axis + stroke / 2 + gap + denominator.ascent;
    Place(numerator, (fraction.width - numerator.width) / 2, -up, fraction);
    Place(denominator, (fraction.width - denominator.width) / 2, down, fraction);
    MathItem bar;
    bar.kind = MathItem::Kind::Line;
    bar.x = 0;
    bar.x2 = fraction.width;
    bar.y = bar.y2 = -axis;
    bar.thickness = stroke;
    fraction.items.push_back(bar);
    fraction.ascent = up + numerator.ascent;
    fraction.descent = down + denominator.descent;
    return fraction;
  }

  // Draws the radical as one broken line of four strokes through five points, sized from the
  // radicand, so it fits any height.
  MathBox Root(const MathNode& node, int level) const {
    if (node.kids.empty()) return {};
    const MathBox radicand = Box(node.kids[0], level);
    const double ex = Ex(level);
    const double stroke = Stroke(level);
    const double gap = 0.2 * ex;
    const double sign = 0.9 * ex;
    const double top = -(radicand.ascent + gap + stroke / 2);
    const double bottom = radicand.descent + gap;
    const double middle = bottom - 0.45 * (bottom - top);
    // Left to right: the tick, down to the foot, up to the bar, over the radicand.
    const double width = sign + gap + radicand.width + gap;
    const std::array<std::pair<double, double>, 5> points = {{
        {0, middle + 0.1 * ex},
        {0.25 * sign, middle},
        {0.55 * sign, bottom},
        {sign, top},
        {width, top},
    }};
    MathBox root;
    root.width = width;
    // The points are given for left to right; for Arabic this flips them within the width, which
    // puts the sign on the right.
    const auto x = [this, width](double along) { return rtl_ ? width - along : along; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      MathItem line;
      line.kind = MathItem::Kind::Line;
      line.x = x(points[i].first);
      line.y = points[i].second;
      line.x2 = x(points[i + 1].first);
      line.y2 = points[i + 1].second;
      line.thickness = stroke;
      root.items.push_back(line);
    }
    // Only the offset flips here, not the radicand, whose items were already laid out in the right
    // direction.
    Place(radicand, rtl_ ? gap : sign + gap, 0, root);
    // The top is the middle of the bar's stroke, so its upper half is added; a root or fraction
    // around this one then clears it.
    root.ascent = -top + stroke / 2;
    root.descent = bottom;
    return root;
  }

  // Two kids are the base and the argument, one is the argument alone, none leaves the bare name.
  // Line orders the parts, so the base follows the name in either direction.
  MathBox Log(const MathNode& node, int level) const {
    std::vector<std::pair<MathBox, double>> parts;
    MathBox name = Run(node.text, MathFace::Upright, level);
    if (node.kids.size() == 2) {
      // The base lowered beside the name, on the side the name reads into.
      const MathBox base = Box(node.kids[0], std::min(level + 1, kSmallest));
      // Lowers the base by at least 0.35 of the x-height, and further if it is tall, so that its
      // top stays at most 0.6 above the baseline. With an x-height of 10, an ascent of 8 drops 3.5
      // and one of 12 drops 6.
      const double drop = std::max(0.35 * Ex(level), base.ascent - 0.6 * Ex(level));
      MathBox lowered;
      Place(base, 0, drop, lowered);
      lowered.width = base.width;
      lowered.ascent = std::max(0.0, base.ascent - drop);
      lowered.descent = base.descent + drop;
      parts.emplace_back(std::move(name), 0);
      parts.emplace_back(std::move(lowered), 0.05 * Ex(level));
    } else {
      parts.emplace_back(std::move(name), 0);
    }
    if (!node.kids.empty()) {
      // The last kid is the argument with or without a base. A fenced one stands close, its
      // bracket already parting it from the name.
      const MathNode& argument = node.kids.back();
      parts.emplace_back(Box(argument, level),
                         argument.kind == Kind::Fence ? 0.05 * Ex(level) : 0.3 * Ex(level));
    }
    return Line(parts);
  }

  // Digits, then the group under its bar: always left to right, as a number.
  MathBox Recurring(const MathNode& node, int level) const {
    MathBox digits = Run(node.text, MathFace::Upright, level);
    MathBox recurring;
    Place(digits, 0, 0, recurring);
    recurring.width = digits.width;
    recurring.ascent = digits.ascent;
    recurring.descent = digits.descent;
    // The width so far is where the next group starts, so it must grow only after the group and
    // its bar are placed: after digits 12 wide, a group 8 wide has its bar from 12 to 20.
    for (const MathNode& kid : node.kids) {
      const MathBox group = Box(kid, level);
      Place(group, recurring.width, 0, recurring);
      const double stroke = Stroke(level);
      const double over = group.ascent + 0.2 * Ex(level);
      MathItem bar;
      bar.kind = MathItem::Kind::Line;
      bar.x = recurring.width;
      bar.x2 = recurring.width + group.width;
      bar.y = bar.y2 = -over;
      bar.thickness = stroke;
      recurring.items.push_back(bar);
      recurring.width += group.width;
      recurring.ascent = std::max(recurring.ascent, over + stroke);
      recurring.descent = std::max(recurring.descent, group.descent);
    }
    return recurring;
  }

  bool rtl_;
  const MathMetrics& metrics_;
};

}  // namespace

// Starts the tree at level 0. An operator that is the whole tree gets its side space here, since
// Row, which spaces operators, never sees it: a sign 8 wide with an x-height of 10 becomes 19
// wide.
MathBox LayOut(const MathNode& shown, Notation notation, const MathMetrics& metrics) {
  MathBox box = Layout(RightToLeft(notation), metrics).Box(shown, 0);
  if (shown.kind == Kind::Operator) {
    // A sign alone between two typed texts: spaced as between two terms.
    const double space = 0.55 * std::max(1.0, metrics.Measure("x", MathFace::Upright, 0).ascent);
    MathBox spaced;
    Place(box, space, 0, spaced);
    spaced.width = box.width + 2 * space;
    spaced.ascent = box.ascent;
    spaced.descent = box.descent;
    return spaced;
  }
  return box;
}

// The tree is put into the notation before it is laid out, and the same notation must reach both
// calls: the first rewrites the tree, the second takes the reading direction from it.
MathBox LayOutFormula(std::string_view formula, Notation notation, bool eastern,
                      const MathMetrics& metrics) {
  return LayOut(InNotation(ParseFormula(formula), notation, eastern), notation, metrics);
}

}  // namespace plandrix

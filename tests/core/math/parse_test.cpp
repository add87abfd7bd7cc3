/*
 * Checks the formula parser from two sides: the tree it builds, and the text Plain writes back
 * from that tree. Shape turns a tree into a short string, so that a table row can state the
 * expected structure on one line. Fixed formulas pin the structure and malformed ones the fallback
 * to a text leaf; the formulas in the steps from EveryPress and random strings then widen the
 * input. Shape drops some detail, such as the spaces in an operator, so the round trip through
 * Plain is what holds the exact characters.
 */
#include "math/parse.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/math/presses.h"
#include "steps/template.h"

namespace plandrix {
namespace {

using Kind = MathNode::Kind;

// The tree in brief: a row in [ ], each structure by name.
std::string Shape(const MathNode& node) {
  std::string out;
  // Recurses through Shape; the separator goes only between kids, so a single kid gets no stray
  // comma.
  const auto kids = [&node](std::string_view separator) {
    std::string list;
    for (std::size_t i = 0; i < node.kids.size(); ++i) {
      if (i > 0) list += separator;
      list += Shape(node.kids[i]);
    }
    return list;
  };
  switch (node.kind) {
    case Kind::Text:
      return "text<" + node.text + ">";
    case Kind::Number:
    case Kind::Letter:
      return node.text;
    case Kind::Operator: {
      std::string op = node.text;
      // Spaces kept in an operator's text would double the ones the row puts between its kids.
      std::erase(op, ' ');
      return op;
    }
    case Kind::Recurring:
      return "rec(" + node.text + "," + kids(",") + ")";
    case Kind::Row:
      return "[" + kids(" ") + "]";
    case Kind::Fence:
      // The text holds both marks together, so its halves go round the kids: "()" splits at 1 into
      // "(" and ")".
      return node.text.substr(0, node.text.size() / 2) + kids("") +
             node.text.substr(node.text.size() / 2);
    case Kind::Power:
      return "pow(" + kids(",") + ")";
    case Kind::Fraction:
      // Both divisions share one kind and differ by their text: "7/2" gives frac(7,2), "-2 ÷ 2"
      // gives div(-2,2).
      return (node.text == "/" ? "frac(" : "div(") + kids(",") + ")";
    case Kind::Root:
      return "sqrt(" + kids(",") + ")";
    case Kind::Log:
      // A base after _ is a kid before the argument, as in log<log_>(3,([x + 3])), while ₂ stays
      // in the text.
      return "log<" + node.text + ">(" + kids(",") + ")";
    case Kind::Mixed:
      return "mixed(" + kids(",") + ")";
  }
  return out;
}

TEST(ParseFormula, ReadsEachNotationTheTemplatesWrite) {
  // The nesting pins what each operator takes. In "1/27·27" the slash takes only 1 and 27, while
  // the ÷ in "-2·ln(2) ÷ (-ln(2))" takes the whole product before it. The minus of "-2x" belongs
  // to the number, but that of "-x" is an operator of its own.
  const struct {
    const char* formula;
    const char* shape;
  } cases[] = {
      {"-2x = 2", "[[-2 x] = 2]"},
      {"2^x = 8^1", "[pow(2,x) = pow(8,1)]"},
      {"2^3.00000000000001", "pow(2,3.00000000000001)"},
      {"x·ln(2^1 ÷ 8^0) = ln(8^0·1 ÷ 2^0)",
       "[[x · log<ln>((div(pow(2,1),pow(8,0))))] = log<ln>((div([pow(8,0) · 1],pow(2,0))))]"},
      {"|2·4 − 3|", "|[[2 · 4] − 3]|"},
      {"x = (−B ± √D) ÷ (2·A) = (-2 ± 6) ÷ 2",
       "[x = div(([[− B] ± sqrt(D)]),([2 · A])) = div(([-2 ± 6]),2)]"},
      {"log_3(x + 3)", "log<log_>(3,([x + 3]))"},
      {"log₂(x) + log₂(x + 2) = log₂(8)",
       "[log<log₂>((x)) + log<log₂>(([x + 2])) = log<log₂>((8))]"},
      {"{4, -1}", "{[4 , -1]}"},
      {"{2} ∪ {x > 2}", "[{2} ∪ {[x > 2]}]"},
      {"-3 1/2 = -(3 + 1/2)", "[mixed(-3,frac(1,2)) = [- ([3 + frac(1,2)])]]"},
      {"x = 0.8(3)", "[x = rec(0.8,3)]"},
      {"0.(3)", "rec(0.,3)"},
      {"D = B² − 4·A·C = 9", "[D = pow(B,2) − [4 · A · C] = 9]"},
      {"(3·2 + 1)/2 = 7/2", "[frac(([[3 · 2] + 1]),2) = frac(7,2)]"},
      {"x = -2·ln(2) ÷ (-ln(2)) = 2", "[x = div([-2 · log<ln>((2))],([- log<ln>((2))])) = 2]"},
      {"(-x + 5)(x) = 10^(ln 4 ÷ ln 10) = 4",
       "[[([[- x] + 5]) (x)] = pow(10,(div(log<ln >(4),log<ln >(10)))) = 4]"},
      {"0|2x − 3| = 0", "[[0 |[[2 x] − 3]|] = 0]"},
      {"x·ln|-2 ÷ 2| = ln|1·1 ÷ 1|", "[[x · log<ln>(|div(-2,2)|)] = log<ln>(|div([1 · 1],1)|)]"},
      {"1/27·27", "[frac(1,27) · 27]"},
      {"x = ln(3) ÷ ln(2) ≈ 1.58496250072116",
       "[x = div(log<ln>((3)),log<ln>((2))) ≈ 1.58496250072116]"},
      {"100x − 10x = 83 − 8", "[[100 x] − [10 x] = 83 − 8]"},
      {"2·(-1) − 3", "[[2 · (-1)] − 3]"},
      {"1.5E-05 > 0", "[1.5E-05 > 0]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const MathNode tree = ParseFormula(c.formula);
    EXPECT_EQ(Shape(tree), c.shape);
    // Shape writes B² as pow(B,2), which hides the raised digit; only this comparison would notice
    // it coming back changed.
    EXPECT_EQ(Plain(tree), c.formula);
  }
}

TEST(ParseFormula, WhatItCannotReadIsOneTextLeafOfAllOfIt) {
  // A readable start is not enough: "2 + 3)" becomes a leaf as a whole. Spaces matter too, since
  // "2 ^ 3" is unread although "2^x" is a power.
  for (const char* text : {"", "x =", "(2 + 3", "2 + 3)", "|x", "x ÷", "log_", "√", "2 ^ 3",
                           "= =", "{}", "((((x", "٢س"}) {
    SCOPED_TRACE(text);
    const MathNode tree = ParseFormula(text);
    EXPECT_EQ(tree.kind, Kind::Text);
    EXPECT_EQ(tree.text, text);
  }
}

// Every formula any press writes in any language reads as a tree, and gives
// its text back.
TEST(ParseFormula, ReadsEveryFormulaOfEveryStep) {
  for (const Steps& steps : EveryPress()) {
    for (const Step& step : steps.list) {
      for (const SentenceTable* table :
           {&kEnglishSentences, &kArabicSentences, &kFrenchSentences}) {
        for (const SentencePiece& piece : RenderPieces(*table, step)) {
          if (piece.kind != SentencePiece::Kind::Formula) continue;
          SCOPED_TRACE(piece.text);
          const MathNode tree = ParseFormula(piece.text);
          // A text leaf would pass the round trip by itself, so the kind has to be checked as
          // well.
          EXPECT_NE(tree.kind, Kind::Text);
          EXPECT_EQ(Plain(tree), piece.text);
        }
      }
    }
  }
}

// Random texts of the formulas' own characters: the parser never throws and
// never loses a character.
TEST(ParseFormula, GivesBackAnyTextWhole) {
  // The last two entries are single bytes, so the texts include broken UTF-8; \xE2 followed by two
  // \x82 happens to form ₂.
  const std::string_view alphabet[] = {"x", "2", "0", ".", "-", "−", " ", "(", ")",    "|",
                                       "{", "}", "^", "/", "÷", "·", "=", "√", "ln",   "log",
                                       "₂", "_", ",", "²", "E", "∪", "±", "س", "\xE2", "\x82"};
  // The fixed seed repeats the same texts on each run with one standard library; another may map
  // the draws differently.
  std::mt19937 random(24);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // The length counts entries, not bytes: "log" is one draw but adds three characters.
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    ASSERT_EQ(Plain(ParseFormula(text)), text);
  }
}

}  // namespace
}  // namespace plandrix

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "numtext/numtext.h"
#include "support/tables/gather.h"
#include "support/tables/numtext.h"

// Every prefix of every text in the numtext tests' tables, as a box holds it
// while it is being typed: the readers raise only their own errors, agree
// with each other, and what they read shows and reads back.
namespace plandrix {
namespace {

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What went wrong with text, or the empty text.
std::string Fault(const std::string& text) {
  std::optional<double> strict;
  try {
    strict = ToNumber(text);
  } catch (const RunError& e) {
    if (e.kind() != ErrorKind::NotANumber && e.kind() != ErrorKind::Overflow) {
      return "ToNumber raised " + std::string(KindName(e.kind()));
    }
  }
  std::optional<double> lenient;
  try {
    lenient = ValOf(text);
  } catch (const RunError& e) {
    if (e.kind() != ErrorKind::Overflow) return "ValOf raised " + std::string(KindName(e.kind()));
    if (strict) return "ValOf raised where ToNumber read " + ToText(*strict);
  }
  if (strict && !(lenient && SameDouble(*strict, *lenient))) {
    return "ToNumber read " + ToText(*strict) + ", ValOf another number";
  }
  if (lenient) {
    if (!std::isfinite(*lenient)) return "ValOf read a number that is not finite";
    const std::string shown = ToText(*lenient);
    const Checked n = TryNormalize(*lenient);
    if (n.ok() && ToText(n.value()) != shown) return "Normalize changed " + shown;
  }
  return {};
}

TEST(Typing, EveryPrefixOfTheTablesTexts) {
  int faults = 0;
  for (const std::string& prefix : tables::Prefixes(tables::NumtextTables().texts)) {
    const std::string fault = Fault(prefix);
    if (!fault.empty() && ++faults <= 10) ADD_FAILURE() << '"' << prefix << "\": " << fault;
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace plandrix

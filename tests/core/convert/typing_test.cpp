#include <gtest/gtest.h>

#include <set>
#include <string>

#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "numtext/numtext.h"
#include "support/tables/convert.h"
#include "support/tables/gather.h"
#include "support/tables/numtext.h"

// Every prefix of every text in the number and conversion tests' tables, as
// txtTop holds it while it is being typed, through both conversions: each
// gives its kind of text or raises RunError naming txtTop.
namespace plandrix {
namespace {

bool Digits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// As a pupil writes a mixed number: a whole number alone, a signed fraction,
// or a whole part, four blanks and a fraction.
bool FractionShape(std::string_view shown) {
  const std::size_t gap = shown.find("    ");
  if (gap != std::string_view::npos) {
    shown.remove_prefix(gap + 4);
  } else if (!shown.empty() && (shown.front() == '-' || shown.front() == '+')) {
    shown.remove_prefix(1);
  }
  if (Digits(shown)) return gap == std::string_view::npos;
  const std::size_t slash = shown.find('/');
  return slash != std::string_view::npos && Digits(shown.substr(0, slash)) &&
         Digits(shown.substr(slash + 1)) && shown.substr(slash + 1) != "0";
}

template <class Convert, class Good>
std::string Fault(const char* name, const Convert& convert, const Good& good,
                  const std::string& text) {
  try {
    const std::string shown = convert(text);
    if (!good(shown)) return std::string(name) + " gave \"" + shown + "\"";
  } catch (const RunError& e) {
    if (e.box() != Box::txtTop) {
      return std::string(name) + " raised naming \"" +
             std::string(e.box() ? BoxName(*e.box()) : "") + "\"";
    }
  }
  return {};
}

TEST(Typing, EveryPrefixOfTheTablesTextsInBothConversions) {
  std::set<std::string> inputs = tables::ConvertTables().texts;
  inputs.merge(tables::NumtextTables().texts);
  int faults = 0;
  for (const std::string& prefix : tables::Prefixes(inputs)) {
    const bool slash = prefix.find('/') != std::string::npos;
    const std::string decimal = Fault(
        "decimal to fraction",
        [](const std::string& t) {
          Steps steps;
          return ConvertDecimalToFraction(t, steps);
        },
        [](const std::string& s) { return s.empty() || FractionShape(s); }, prefix);
    const std::string fraction = Fault(
        "fraction to decimal",
        [](const std::string& t) {
          Steps steps;
          return ConvertFractionToDecimal(t, steps);
        },
        [slash](const std::string& s) { return slash ? ToText(ValOf(s)) == s : s.empty(); },
        prefix);
    for (const std::string& fault : {decimal, fraction}) {
      if (!fault.empty() && ++faults <= 10) ADD_FAILURE() << '"' << prefix << "\": " << fault;
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace plandrix

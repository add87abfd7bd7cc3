#pragma once

#include <array>
#include <string>

namespace plandrix {

// One set of the absolute-value panel's coefficients, a|bx + c| = dx + e.
struct SmallAbsoluteSet {
  int a, b, c, d, e;
  std::array<std::string, 5> typed;  // as typed into Text1 ... Text5
  std::string equation;              // as a failing case names it
};

// Calls check with every set of whole coefficients from -3 to 3 (7^5 sets):
// a = 0, b = 0 and the cancelling cases among them.
template <class Check>
void ForEverySmallAbsoluteSet(Check&& check) {
  for (int a = -3; a <= 3; ++a) {
    for (int b = -3; b <= 3; ++b) {
      for (int c = -3; c <= 3; ++c) {
        for (int d = -3; d <= 3; ++d) {
          for (int e = -3; e <= 3; ++e) {
            SmallAbsoluteSet set{a, b, c, d, e, {}, {}};
            set.typed = {std::to_string(a), std::to_string(b), std::to_string(c), std::to_string(d),
                         std::to_string(e)};
            const auto& t = set.typed;
            set.equation = t[0] + "|" + t[1] + "x + " + t[2] + "| = " + t[3] + "x + " + t[4];
            check(set);
          }
        }
      }
    }
  }
}

}  // namespace plandrix

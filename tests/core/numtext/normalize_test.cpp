#include "numtext/normalize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "support/randomsets.h"
#include "support/tables/convert.h"
#include "support/tables/gather.h"
#include "support/tables/numtext.h"
#include "support/tables/solvers.h"

// Normalize's exact road against its text road, bit for bit: where the exact
// one answers it must give what ToText(x) read back gives, and TryNormalize
// must give that (or the same failure) everywhere.
namespace plandrix {
namespace {

__extension__ typedef unsigned __int128 Wide;

// About 3 s in a Release build. The sanitizers' stage looks for faults of
// memory and undefined behaviour, which a tenth of the values meets as well,
// and the fuzz stage tries millions more.
#ifdef PLANDRIX_SANITIZED
constexpr int kRandomDoubles = 1'000'000;
#else
constexpr int kRandomDoubles = 10'000'000;
#endif

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

std::string Shown(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17G (bits %016llx)", x,
                static_cast<unsigned long long>(Bits(x)));
  return buf;
}

std::string Shown(const Checked& c) {
  return c.ok() ? Shown(c.value()) : std::string("a failure, ").append(KindName(c.fault()));
}

bool Same(const Checked& a, const Checked& b) {
  if (a.ok() != b.ok()) return false;
  return a.ok() ? Bits(a.value()) == Bits(b.value()) : a.fault() == b.fault();
}

// Runs both roads on every value it is given and reports the first few
// disagreements, each with x and both results.
class Roads {
 public:
  void Compare(double x) {
    const Checked text = NormalizeByText(x);
    if (const std::optional<double> exact = NormalizeExactly(x); exact && !Same(*exact, text)) {
      Report(x, "the exact road", *exact, text);
    }
    if (const Checked chosen = TryNormalize(x); !Same(chosen, text)) {
      Report(x, "TryNormalize", chosen, text);
    }
  }
  void CompareBothSigns(double x) {
    Compare(x);
    Compare(-x);
  }
  int disagreements() const { return disagreements_; }

 private:
  void Report(double x, const char* road, const Checked& got, const Checked& text) {
    if (++disagreements_ <= 10) {
      ADD_FAILURE() << road << " on " << Shown(x) << " gave " << Shown(got) << ", the text road "
                    << Shown(text);
    }
  }
  int disagreements_ = 0;
};

// Doubles of all magnitudes, seven kinds in turn: the reference checks' four
// (any finite bit pattern, the classroom's range, whole numbers, the two ends
// of the range), and three where the exact road has its edges: any mantissa
// in the binades across its range and beyond both of its ends; decimals
// k / 10^d as boxes and samples hold them, which must come back unchanged;
// and a few ulps from a power of ten, where the decimal exponent changes.
class RandomDoubles {
 public:
  static constexpr int kKinds = 7;

  RandomDoubles() {
    for (int k = -30; k < 50; ++k) powers_.push_back(std::pow(10.0, k));
  }

  double Next(int kind) {
    if (kind < 4) return RandomDouble(rng_, kind);
    const double sign = rng_() & 1 ? -1 : 1;
    switch (kind) {
      case 4:
        return sign * std::ldexp(1 + Unit(rng_), static_cast<int>(rng_() % 170) - 40);
      case 5: {
        const auto k = static_cast<double>(rng_() >> (rng_() % 64));
        return sign * k / powers_[30 + rng_() % 23];
      }
      default: {
        double x = powers_[rng_() % powers_.size()];
        for (auto steps = rng_() % 9; steps > 0; --steps) {
          x = std::nextafter(x, rng_() & 2 ? 0.0 : INFINITY);
        }
        return sign * x;
      }
    }
  }

 private:
  std::mt19937_64 rng_{20260118};
  std::vector<double> powers_;  // 10^-30 ... 10^49
};

TEST(NormalizeRoads, AgreeOnRandomDoublesOfAllMagnitudes) {
  RandomDoubles random;
  Roads roads;
  for (int i = 0; i < kRandomDoubles && roads.disagreements() < 10; ++i) {
    roads.Compare(random.Next(i % RandomDoubles::kKinds));
  }
  EXPECT_EQ(roads.disagreements(), 0);
}

Wide Power(Wide base, int n) {
  Wide p = 1;
  while (n-- > 0) p *= base;
  return p;
}

// The doubles that are exactly N·10^p with N a whole number of `digits`
// digits ending in 5, for every p where there are any: the `reach` smallest
// and the `reach` largest such N of each p, near the powers of ten at either
// end of the decade. For digits = 16 these are the ties of rounding to 15
// digits; for 15 they are decimals of 15 digits that must come back as they
// are. A double holds N·10^p when its odd part is below 2^53: N·5^p for p >= 0;
// for p < 0, N must be a multiple of 5^-p, which leaves N / 5^-p.
std::vector<double> DecimalFives(int digits, int reach) {
  const Wide low = Power(10, digits - 1);
  const Wide high = Power(10, digits);
  const Wide odd_end = Wide{1} << 53;
  std::vector<double> found;
  for (int p = -30; p <= 5; ++p) {
    const int j = p < 0 ? -p : 0;
    const Wide g = Power(5, std::max(1, j));  // N is an odd multiple of g
    const Wide top = std::min(high - 1, p >= 0 ? (odd_end - 1) / Power(5, p) : (odd_end - 1) * g);
    if (top < low || top < g) continue;
    Wide first = (low + g - 1) / g;
    if (first % 2 == 0) ++first;
    Wide last = top / g;
    if (last % 2 == 0) --last;
    auto add = [&](Wide odd) {
      const Wide n = g * odd;
      found.push_back(p >= 0 ? std::ldexp(static_cast<double>(n * Power(5, p)), p)
                             : std::ldexp(static_cast<double>(odd), p));
    };
    for (Wide k = 0; k < static_cast<Wide>(reach) && first + 2 * k <= last; ++k) {
      add(first + 2 * k);
      if (last - 2 * k > first + 2 * k) add(last - 2 * k);
    }
  }
  return found;
}

// The decimal digits of x that printf shows: the first `digits` end in 5 and
// the next seven are zeros.
bool EndsInAnExactFive(double x, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", digits + 6, x);
  auto digit = [&buf](int i) { return buf[i == 0 ? 0 : i + 1]; };  // past the point
  if (digit(digits - 1) != '5') return false;
  for (int i = digits; i < digits + 7; ++i) {
    if (digit(i) != '0') return false;
  }
  return true;
}

TEST(NormalizeRoads, AgreeOnTheDecimalTiesNearThePowersOfTen) {
  for (int digits : {15, 16}) {
    SCOPED_TRACE(std::to_string(digits) + " digits ending in 5");
    const std::vector<double> fives = DecimalFives(digits, 1000);
    ASSERT_FALSE(fives.empty());
    Roads roads;
    for (double x : fives) {
      ASSERT_TRUE(EndsInAnExactFive(x, digits)) << Shown(x);
      // Its neighbours are just off the tie, and must not be taken for one.
      for (double near : {std::nextafter(x, 0.0), x, std::nextafter(x, INFINITY)}) {
        roads.CompareBothSigns(near);
      }
    }
    EXPECT_EQ(roads.disagreements(), 0);
  }
}

TEST(NormalizeRoads, AgreeOnSubnormalsAndTheSmallestNormals) {
  Roads roads;
  for (int k = 0; k < 1000; ++k) {
    roads.CompareBothSigns(DBL_TRUE_MIN * k);
    roads.CompareBothSigns(DBL_MIN - DBL_TRUE_MIN * k);
    roads.CompareBothSigns(DBL_MIN + DBL_TRUE_MIN * k);
  }
  std::mt19937_64 rng(4940656);
  for (int i = 0; i < 100'000; ++i) {
    roads.Compare(std::bit_cast<double>(rng() & 0x800F'FFFF'FFFF'FFFF));
  }
  EXPECT_EQ(roads.disagreements(), 0);
}

TEST(NormalizeRoads, AgreeOnTheLargestValuesWhereTheTextOverflows) {
  Roads roads;
  double x = DBL_MAX;
  for (int k = 0; k < 100'000; ++k, x = std::nextafter(x, 0.0)) roads.CompareBothSigns(x);
  // The largest 15-digit text that reads back within the range, and around it.
  double border = 1.79769313486231e308;
  for (int k = 0; k < 1000; ++k) border = std::nextafter(border, 0.0);
  for (int k = 0; k < 2000; ++k, border = std::nextafter(border, INFINITY)) {
    roads.CompareBothSigns(border);
  }
  EXPECT_EQ(roads.disagreements(), 0);
  EXPECT_FALSE(TryNormalize(DBL_MAX).ok());
}

TEST(NormalizeRoads, AgreeOnTheValuesOfEveryTestTable) {
  std::set<double> numbers = tables::NumtextTables().numbers;
  numbers.merge(tables::ConvertTables().numbers);
  numbers.merge(tables::SolverTables().numbers);
  for (const auto& file : tables::ScenarioFiles(PLANDRIX_TESTS_DIR "/scenarios", true)) {
    for (double x : tables::NumbersIn(tables::FileText(file))) numbers.insert(x);
  }
  Roads roads;
  for (double x : numbers) roads.CompareBothSigns(x);
  EXPECT_EQ(roads.disagreements(), 0);
}

TEST(NormalizeExactly, AnswersAcrossItsRangeAndDeclinesOutside) {
  for (const tables::ExactRoad& c : tables::kExactRoad) {
    for (double x : {c.x, -c.x}) {
      EXPECT_EQ(NormalizeExactly(x).has_value(), c.answers) << c.name << ": " << Shown(x);
    }
  }
}

TEST(NormalizeExactly, ZerosOfEitherSignGivePlusZero) {
  for (double zero : {0.0, -0.0}) {
    const std::optional<double> exact = NormalizeExactly(zero);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(Bits(*exact), Bits(0.0)) << Shown(*exact);
    const Checked chosen = TryNormalize(zero);
    ASSERT_TRUE(chosen.ok());
    EXPECT_EQ(Bits(chosen.value()), Bits(0.0)) << Shown(chosen.value());
  }
}

}  // namespace
}  // namespace plandrix

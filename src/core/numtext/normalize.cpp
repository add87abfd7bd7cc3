#include "numtext/normalize.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "numtext/bits.h"
#include "numtext/numtext.h"

// Reading back a text of 15 significant digits gives the double nearest to
// those digits, d·10^(-s) with d a whole number of 15 digits. Here d comes
// from x's mantissa by exact integer arithmetic (rounded to nearest, ties to
// even, as the text is), and the double nearest d·10^(-s) from one division
// or multiplication by 10^|s|, which IEEE arithmetic rounds correctly when
// both d and 10^|s| are doubles: d < 2^53 always, 10^|s| up to 10^22.
namespace plandrix {
namespace {

__extension__ typedef unsigned __int128 Wide;

// One IEEE operation rounded to nearest in double precision, with nothing
// evaluated wider. There is no sum to fuse, so contraction cannot change it.
static_assert(std::numeric_limits<double>::is_iec559);
static_assert(FLT_EVAL_METHOD == 0);

constexpr int kDigits = 15;
constexpr std::uint64_t kFifteenDigitsEnd = 1'000'000'000'000'000;  // 10^15
// 10^22 is the largest power of ten that a double holds (5^22 < 2^53).
constexpr int kExactPowers = 22;

constexpr std::array<std::uint64_t, kExactPowers + 1> kPow5 = [] {
  std::array<std::uint64_t, kExactPowers + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();

constexpr std::array<double, kExactPowers + 1> kPow10 = [] {
  std::array<double, kExactPowers + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;  // each one exact
  return p;
}();
static_assert(kPow5[kExactPowers] < (std::uint64_t{1} << 53) && kPow10[kExactPowers] == 1e22);

// floor(log10(2^e)), with log10(2) as 78913 / 2^18.
constexpr int FloorLog10Pow2(int e) { return (e * 78913) >> 18; }

// The same by comparing 2^e with powers of ten, exactly, for |e| <= 125.
constexpr int FloorLog10Pow2Exactly(int e) {
  const Wide two = Wide{1} << (e >= 0 ? e : -e);
  int k = 0;
  if (e >= 0) {
    for (Wide ten = 10; ten <= two; ten *= 10) ++k;
    return k;
  }
  for (Wide ten = 1; ten < two; ten *= 10) ++k;  // 10^k >= 2^-e
  return -k;
}

constexpr bool EstimateIsExact(int from, int to) {
  for (int e = from; e <= to; ++e) {
    if (FloorLog10Pow2(e) != FloorLog10Pow2Exactly(e)) return false;
  }
  return true;
}

// A scale 10^s is taken when both it and the retry's 10^(s-1) are exact.
constexpr bool ScaleIsExact(int s) { return s <= kExactPowers && s - 1 >= -kExactPowers; }
constexpr int ScaleOfBinade(int b) { return kDigits - 1 - FloorLog10Pow2(b); }

// The scales are taken only for |x| in [2^-26, 2^120), where the estimate is
// exact, and where the integers below stay within 128 bits: a mantissa times
// 5^22 is below 2^105, a shift moves at most 78 places, a shifted divisor
// stays below 2^77 and a shifted dividend below 2^120.
static_assert(!ScaleIsExact(ScaleOfBinade(-27)) && ScaleIsExact(ScaleOfBinade(-26)));
static_assert(ScaleIsExact(ScaleOfBinade(119)) && !ScaleIsExact(ScaleOfBinade(120)));
static_assert(EstimateIsExact(-27, 120));

// A whole number below 2^128 as two 64-bit words: WebAssembly has no wider
// arithmetic, and its __int128 products and shifts are library calls.
struct Words128 {
  std::uint64_t high;
  std::uint64_t low;
};

constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;

// a·b exactly, from the products of their 32-bit halves.
Words128 Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0;
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);  // < 3·2^32
  return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

// n / 2^t rounded to a whole number, ties to even; 0 < t < 64, and the
// quotient below 2^64.
std::uint64_t ShiftRounded(Words128 n, int t) {
  std::uint64_t q = (n.low >> t) | (n.high << (64 - t));
  const std::uint64_t rest = n.low & ((std::uint64_t{1} << t) - 1);
  const std::uint64_t half = std::uint64_t{1} << (t - 1);
  if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  return q;
}

// At a scale s >= 0, a mantissa of the binade [2^b, 2^(b+1)) is shifted
// right by -(b - 52 + s) places, after its product with 5^s; at the retry's
// s - 1, one place more. Fewer than 64 on the whole range taken.
constexpr bool ShiftsFitOneWord(int from, int to) {
  for (int b = from; b <= to; ++b) {
    for (const int s : {ScaleOfBinade(b), ScaleOfBinade(b) - 1}) {
      if (s >= 0 && -(b - 52 + s) >= 64) return false;
    }
  }
  return true;
}
static_assert(ShiftsFitOneWord(-26, 119));

// n / d rounded to a whole number, ties to even; d < 2^127.
Wide DivideRounded(Wide n, Wide d) {
  Wide q = n / d;
  const Wide twice_rest = 2 * (n - q * d);
  if (twice_rest > d || (twice_rest == d && (q & 1) != 0)) ++q;
  return q;
}

// m·2^e·10^s rounded to a whole number, ties to even, with 10^s = 5^s·2^s.
// The answer, near |x|·10^s, is below 10^16.
std::uint64_t ScaledRounded(std::uint64_t m, int e, int s) {
  const int twos = e + s;
  if (s >= 0) {
    // Below 2^105. Shifted left, it is the answer itself, so below 2^64.
    const Words128 n = Multiply(m, kPow5[static_cast<std::size_t>(s)]);
    return twos >= 0 ? n.low << twos : ShiftRounded(n, -twos);
  }
  const Wide fives = kPow5[static_cast<std::size_t>(-s)];
  return static_cast<std::uint64_t>(twos >= 0 ? DivideRounded(Wide{m} << twos, fives)
                                              : DivideRounded(m, fives << -twos));
}

}  // namespace

std::optional<double> NormalizeExactly(double x) {
  if (x == 0) return 0.0;  // -0 too: its text is "0"
  const std::uint64_t bits = BitsOf(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0 || biased == 0x7FF) return std::nullopt;  // subnormal, infinite, NaN
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = biased - 1075;  // |x| = m·2^e with 2^52 <= m < 2^53
  // |x| lies in [2^(e+52), 2^(e+53)), so its decimal exponent is
  // FloorLog10Pow2(e + 52) or one more, and |x|·10^s lies in [10^14, 10^16).
  int s = ScaleOfBinade(e + 52);
  if (!ScaleIsExact(s)) return std::nullopt;
  std::uint64_t digits = ScaledRounded(m, e, s);
  // Sixteen digits: the exponent was the larger one. (Fifteen nines that
  // rounded up to 10^15 give 10^14 at the next scale, the same value.)
  if (digits >= kFifteenDigitsEnd) digits = ScaledRounded(m, e, --s);
  const auto whole = static_cast<double>(digits);
  const double magnitude = s >= 0 ? whole / kPow10[static_cast<std::size_t>(s)]
                                  : whole * kPow10[static_cast<std::size_t>(-s)];
  return std::signbit(x) ? -magnitude : magnitude;
}

Checked TryNormalize(double x) {
  if (const std::optional<double> exact = NormalizeExactly(x)) return *exact;
  return NormalizeByText(x);
}

}  // namespace plandrix

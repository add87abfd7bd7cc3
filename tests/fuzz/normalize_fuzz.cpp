// Normalize's exact road against its text road on any double, bit for bit:
// the input's first 8 bytes (zeros after a shorter one) are its bits.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz/fuzzcheck.h"
#include "numtext/normalize.h"
#include "numtext/numtext.h"

namespace {

using namespace plandrix;

std::string Shown(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17G (bits %016llx)", x,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
  return buf;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TimeBudget budget;
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const double x = std::bit_cast<double>(bits);
  if (!std::isfinite(x)) return 0;  // no box holds one, and ToText takes none

  const Checked text = NormalizeByText(x);
  if (const std::optional<double> exact = NormalizeExactly(x)) {
    PLANDRIX_FUZZ_CHECK(text.ok() && SameBits(*exact, text.value()),
                        Shown(x) + ": exact " + Shown(*exact) + ", text " +
                            (text.ok() ? Shown(text.value()) : std::string("overflow")));
  }
  const Checked chosen = TryNormalize(x);
  PLANDRIX_FUZZ_CHECK(chosen.ok() == text.ok(), Shown(x));
  if (text.ok()) {
    PLANDRIX_FUZZ_CHECK(
        SameBits(chosen.value(), text.value()),
        Shown(x) + ": Normalize " + Shown(chosen.value()) + ", text " + Shown(text.value()));
  } else {
    PLANDRIX_FUZZ_CHECK(chosen.fault() == text.fault(), Shown(x));
  }
  return 0;
}

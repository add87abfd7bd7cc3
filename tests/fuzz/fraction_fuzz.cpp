// ConvertFractionToDecimal on any text: nothing when there is no "/", else a
// number as the boxes show numbers, or RunError.

#include <cstdint>
#include <string>

#include "controls/controls.h"
#include "convert/fractiontodecimal.h"
#include "fuzz/fuzzcheck.h"
#include "numtext/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plandrix;
  fuzz::TimeBudget budget;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string shown;
  try {
    Steps steps;
    shown = ConvertFractionToDecimal(text, steps);
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.box() == Box::txtTop, text);
    PLANDRIX_FUZZ_CHECK(text.find('/') != std::string::npos, text);
    return 0;
  }
  const bool slash = text.find('/') != std::string::npos;
  PLANDRIX_FUZZ_CHECK(shown.empty() != slash, text + " gave " + shown);
  if (slash) PLANDRIX_FUZZ_CHECK(ToText(ValOf(shown)) == shown, text + " gave " + shown);
  return 0;
}

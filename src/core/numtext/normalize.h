#pragma once

#include <optional>

#include "numtext/checked.h"

namespace plandrix {

// The two roads to TryNormalize (numtext.h), apart so that tests can hold them
// equal bit for bit and benchmarks can compare them. TryNormalize takes the
// exact one and falls back to the text wherever the exact one declines.

// The reference: ToText(x) read back. Fails with overflow where the text lies
// beyond the double range (near 1.8E+308).
Checked NormalizeByText(double x);

// The same double by integer arithmetic alone, or nullopt where it cannot be
// proved equal: below about 1.5E-08 or from about 1.3E+36 on, where the power
// of ten that scales the 15 digits back is not a double; and for subnormals,
// infinities and NaN. Zeros of either sign give +0, as the text "0" does.
std::optional<double> NormalizeExactly(double x);

}  // namespace plandrix

#pragma once

#include "numtext/runerror.h"

namespace plandrix {

// A double or the kind of failure that kept it from being computed. The plotter
// meets failures at thousands of samples per press, where a thrown exception
// would cost more than the sample itself; the throwing forms wrap these.
class Checked {
 public:
  constexpr Checked(double value) : value_(value) {}  // NOLINT: implicit by design
  static constexpr Checked Failed(ErrorKind kind) { return Checked(kind); }

  constexpr bool ok() const { return ok_; }
  constexpr double value() const { return value_; }
  constexpr ErrorKind fault() const { return fault_; }

  // The value, or RunError of the fault's kind.
  double OrThrow() const {
    if (!ok_) throw RunError(fault_);
    return value_;
  }

 private:
  constexpr explicit Checked(ErrorKind kind) : ok_(false), fault_(kind) {}

  double value_ = 0;
  bool ok_ = true;
  ErrorKind fault_ = ErrorKind::NotANumber;
};

}  // namespace plandrix

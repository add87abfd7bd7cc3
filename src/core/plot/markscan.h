#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "numtext/checked.h"
#include "plot/mark.h"
#include "plot/plotter.h"

namespace plandrix {

// Finds a curve's marks in two steps: while the plotter samples it, the
// scanner notes each pair or triple of neighbouring samples where a mark may
// lie, in a few comparisons a sample; after the sweep it refines each on the
// formula, to the last bit of x where it can:
// - a root where the sign changes between defined neighbours (bisection), or
//   where |y| has a local minimum that reaches 0 within rounding (the curve
//   touches the axis), or at the end of a stretch that lies on the axis, or
//   where the curve begins or ends at 0 beside a gap;
// - a pole where |y| grows without bound between two samples: a sign change
//   whose bisection finds |y| growing, a local maximum of |y| that grows as
//   it is narrowed, or a point where the formula divides by zero. A pole is
//   never a root.
class MarkScanner {
 public:
  // A height this small against the size of the terms it sums is 0: what
  // their 15-digit rounding leaves where they cancel (a curve that runs along
  // the axis, as the absolute-value family's does on a half-line).
  static constexpr double kZero = 1e-13;
  static bool IsZero(double y, double size) { return std::abs(y) <= kZero * size; }

  // The next sample, in increasing x.
  void See(double x, Checked y, double size) {
    const Sample now{x, y.ok() && !IsZero(y.value(), size) ? y.value() : 0, y.ok()};
    if (seen_ >= 1) Compare(now);
    before_ = last_;
    last_ = now;
    ++seen_;
  }

  // The marks of kind's curve, the y intercept with them where x = 0 is
  // defined, in increasing x.
  Marks Refine(CurveKind kind, const Coefficients& coefficients) const;

 private:
  enum class Lead : unsigned char { Crossing, ZeroStarts, ZeroEnds, Gap, Dip, Peak };
  struct Candidate {
    Lead lead;
    double from, to;  // the samples around it
    double size;      // the largest |y| among those samples
  };
  struct Sample {
    double x = 0, y = 0;
    bool ok = false;
  };

  void Compare(const Sample& now) {
    const Sample& last = last_;
    if (last.ok != now.ok) {
      candidates_.push_back(
          {Lead::Gap, last.x, now.x, last.ok ? std::abs(last.y) : std::abs(now.y)});
      return;
    }
    if (!now.ok) return;
    if ((last.y < 0 && now.y > 0) || (last.y > 0 && now.y < 0)) {
      candidates_.push_back(
          {Lead::Crossing, last.x, now.x, std::max(std::abs(last.y), std::abs(now.y))});
      return;
    }
    if ((now.y == 0) != (last.y == 0)) {
      candidates_.push_back({now.y == 0 ? Lead::ZeroStarts : Lead::ZeroEnds, last.x, now.x, 0});
      return;
    }
    if (seen_ < 2 || !before_.ok || last.y == 0) return;
    // Three neighbours of one sign: a local extreme of |y| in the middle.
    if ((before_.y < 0) != (last.y < 0) || (now.y < 0) != (last.y < 0)) return;
    const double a = std::abs(before_.y), b = std::abs(last.y), c = std::abs(now.y);
    if (b <= a && b < c) candidates_.push_back({Lead::Dip, before_.x, now.x, std::max(a, c)});
    if (b >= a && b > c) candidates_.push_back({Lead::Peak, before_.x, now.x, b});
  }

  std::vector<Candidate> candidates_;
  Sample before_, last_;
  long seen_ = 0;
};

}  // namespace plandrix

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
//   where |y| falls to a local minimum that reaches 0 within rounding (the
//   curve touches the axis), or in the middle of a stretch of zeros between
//   non-zero samples (what rounding or underflow leaves around one root), or
//   at the end of a stretch that lies on the axis up to an end of the range,
//   at an end of the range itself where the curve is 0 there, or where the
//   curve begins or ends at 0 beside a gap;
// - a pole where |y| grows without bound between two samples: a sign change
//   whose bisection finds |y| growing, a local maximum of |y| (whatever the
//   neighbours' signs) that grows as it is narrowed, or a point where the
//   formula divides by zero (at the range's right end, which no sample
//   reaches, where |y| rises toward it). A pole is never a root; the edge of a stretch
//   that overflows the float range is neither.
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
    if (seen_ >= 1) {
      Compare(now);
    } else if (now.ok && now.y == 0) {
      zeros_ = ZerosFrom::Start;
    }
    before_ = last_;
    last_ = now;
    ++seen_;
  }

  // The marks of kind's curve, the y intercept with them where x = 0 is
  // defined, in increasing x. With evaluations, adds to it how many times
  // the refinement evaluated the formula: the work a press does beyond its
  // samples.
  Marks Refine(CurveKind kind, const Coefficients& coefficients, long* evaluations = nullptr) const;

 private:
  enum class Lead : unsigned char { Crossing, ZeroStarts, ZeroEnds, Zeros, Gap, Dip, Peak };
  struct Candidate {
    Lead lead;
    double from, to;  // the samples around it
    // The largest |y| among those samples; for a crossing the smaller of its
    // two, as one may lie next to a pole; a peak measures its own.
    double size;
    double at = 0;  // for Zeros, a sample on the stretch
  };
  struct Sample {
    double x = 0, y = 0;
    bool ok = false;
  };
  // How the stretch of zero samples under way began, if one is.
  enum class ZerosFrom : unsigned char { None, Start, Gap, Curve };
  // Which way |y| last changed, up to the last sample: a plateau is a dip
  // only if |y| fell into it (a staircase's steps are not).
  enum class Trend : unsigned char { Unknown, Rising, Falling };
  // The refinement of each lead on the formula (markscan.cpp).
  class Refinery;

  void Compare(const Sample& now) {
    const Sample& last = last_;
    const bool was_zero = last.ok && last.y == 0, is_zero = now.ok && now.y == 0;
    if (last.ok != now.ok) {
      candidates_.push_back(
          {Lead::Gap, last.x, now.x, last.ok ? std::abs(last.y) : std::abs(now.y)});
      // Zeros that meet a gap have their root at its edge, which the gap finds.
      zeros_ = is_zero ? ZerosFrom::Gap : ZerosFrom::None;
      trend_ = Trend::Unknown;
      return;
    }
    if (!now.ok) return;
    const double b = std::abs(last.y), c = std::abs(now.y);
    if ((last.y < 0 && now.y > 0) || (last.y > 0 && now.y < 0)) {
      candidates_.push_back({Lead::Crossing, last.x, now.x, std::min(b, c)});
    }
    if (is_zero && !was_zero) {
      zeros_ = ZerosFrom::Curve;
      zeros_from_ = last.x;
      zeros_at_ = now.x;
    } else if (was_zero && !is_zero) {
      if (zeros_ == ZerosFrom::Curve) {
        candidates_.push_back({Lead::Zeros, zeros_from_, now.x, 0, zeros_at_});
      } else if (zeros_ == ZerosFrom::Start) {
        candidates_.push_back({Lead::ZeroEnds, last.x, now.x, 0});
      }
      zeros_ = ZerosFrom::None;
    }
    if (seen_ >= 2 && before_.ok && b != 0) {
      const double a = std::abs(before_.y);
      if (b > c && trend_ == Trend::Rising) {
        candidates_.push_back({Lead::Peak, before_.x, now.x, 0});
      }
      // A dip between samples of one sign; where the sign changes, a crossing.
      const bool one_sign = (before_.y < 0) == (last.y < 0) && (now.y < 0) == (last.y < 0);
      if (b < c && trend_ == Trend::Falling && one_sign) {
        candidates_.push_back({Lead::Dip, before_.x, now.x, std::max(a, c)});
      }
    }
    if (c > b) trend_ = Trend::Rising;
    if (c < b) trend_ = Trend::Falling;
  }

  std::vector<Candidate> candidates_;
  Sample before_, last_;
  long seen_ = 0;
  ZerosFrom zeros_ = ZerosFrom::None;
  double zeros_from_ = 0, zeros_at_ = 0;  // the sample before the zeros, and their first
  Trend trend_ = Trend::Unknown;
};

}  // namespace plandrix

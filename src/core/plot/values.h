#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/runerror.h"
#include "plot/mark.h"
#include "plot/plotter.h"

namespace plandrix {

// What a values table's cell says where the function is undefined.
inline constexpr std::string_view kUndefinedValue = "غير معرّفة";

// Why the function is undefined where its formula failed this way.
Bilingual WhyUndefined(ErrorKind fault);

// One row of a values table, as the program writes it.
struct ValueRow {
  std::string x;
  std::string value;                // the value's text, or kUndefinedValue
  std::optional<ErrorKind> reason;  // set where the value is undefined
};

// The family's values at x = -8, -8 + step, ... 8, each x computed as
// -8 + i·step (not by adding up the steps) and each value by the plotter's own
// formula, as ToText writes it, in Eastern Arabic digits when eastern.
std::vector<ValueRow> ValuesTable(CurveKind kind, const Coefficients& coefficients, double step,
                                  bool eastern);

// The table as tab-separated text with a heading line, for the clipboard.
std::string TableText(const std::vector<ValueRow>& rows);

// A point as the graph labels it, "(x, y)", each to at most 6 significant
// digits; Eastern Arabic ones each in a left-to-right isolate.
std::string PointText(double x, double y, bool eastern);

// Where the trace stands for the pointer at x (user units): x in steps of
// 0.01 from -8 to 8, or a root's or the intercept's x where one lies within
// snap of it, and y by the formula; nothing where the curve is undefined or
// x is off the sampled range.
struct Traced {
  double x = 0;
  double y = 0;
};
std::optional<Traced> Trace(CurveKind kind, const Coefficients& coefficients, const Marks& marks,
                            double x, double snap);
// How near the pointer a mark draws the trace to it, in screen pixels, and
// how far an arrow key moves the trace, in user units: one step of its x.
inline constexpr double kTraceSnapPixels = 3;
inline constexpr double kTraceStep = 0.01;

}  // namespace plandrix

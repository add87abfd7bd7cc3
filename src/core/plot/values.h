#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "numtext/runerror.h"
#include "plot/exactvalue.h"
#include "plot/mark.h"
#include "plot/plotter.h"

namespace plandrix {

// What a values table's cell says where the function is undefined.
inline constexpr std::string_view kUndefinedValue = "غير معرّفة";
std::string_view UndefinedValue(Language language);

// Why the function is undefined where its formula failed this way.
Bilingual WhyUndefined(ErrorKind fault);
std::string_view WhyUndefined(ErrorKind fault, Language language);

// One row of a values table, as the program writes it.
struct ValueRow {
  std::string x;
  std::string value;                // the value's text, or kUndefinedValue
  std::optional<ErrorKind> reason;  // set where the value is undefined
};

// The family's values at x = -8, -8 + step, ... 8, each x computed as
// -8 + i·step (not by adding up the steps) and written as ToText writes it,
// and each value the formula's true value at the x written, correctly
// rounded (exactvalue.h), in Eastern Arabic digits when eastern.
std::vector<ValueRow> ValuesTable(CurveKind kind, const exactvalue::ExactCoefficients& coefficients,
                                  double step, bool eastern);

// The table as tab-separated text with a heading line, for the clipboard.
std::string TableText(const std::vector<ValueRow>& rows);

// A point as the graph labels it, "(x, y)" from the two numbers' ASCII
// texts; Eastern Arabic ones each in a left-to-right isolate.
std::string PointText(std::string_view x, std::string_view y, bool eastern);

// Where the trace stands for the pointer at x (user units): x in steps of
// 0.01 from -8 to 8, or a root's or the intercept's x where one lies within
// snap of it, and y by the formula; nothing where the curve is undefined or
// x is off the sampled range.
struct Traced {
  double x = 0;
  double y = 0;
  std::optional<MarkKind> mark;  // the kind of the mark it snapped to
};
std::optional<Traced> Trace(CurveKind kind, const Coefficients& coefficients, const Marks& marks,
                            double x, double snap);
// How near the pointer a mark draws the trace to it, in screen pixels, and
// how far an arrow key moves the trace, in user units: one step of its x.
inline constexpr double kTraceSnapPixels = 3;
inline constexpr double kTraceStep = 0.01;

// The labels, each number its true value correctly rounded to 15 digits: a
// root's x as the marks found it and its y 0, the intercept's y the
// formula's at 0, and a traced point's y the formula's at the x written.
std::string MarkText(CurveKind kind, const exactvalue::ExactCoefficients& coefficients,
                     const Mark& mark, bool eastern);
std::string TraceText(CurveKind kind, const exactvalue::ExactCoefficients& coefficients,
                      const Traced& point, bool eastern);

}  // namespace plandrix

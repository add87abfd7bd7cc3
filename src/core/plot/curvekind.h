#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace plandrix {

// What the plot button draws: one of the function families, or nothing
// before a family is chosen. Each row is a kind and the design's CurveKind
// text for it; the list makes the enum, kCurveKindCount and CurveKindName.
//   Unset             before the start-up
//   Inert             the start-up's choice
//   PowerOfLinear     y = a·(b·x + c)^n + d·x + e
//   AbsolutePower     y = a·|(b·x + c)^n| + d·x + e
//   AbsoluteEquation  y = a·|b·x + c| − (d·x + e): the absolute-value equation's two sides
#define PLANDRIX_CURVE_KINDS(X) \
  X(Unset, "")                  \
  X(Inert, "x")                 \
  X(PowerOfLinear, "x^2")       \
  X(AbsolutePower, "1/absx")    \
  X(AbsoluteEquation, "absx")

#define PLANDRIX_CURVE_ENUMERATOR(kind, name) kind,
#define PLANDRIX_CURVE_NAME(kind, name) std::string_view(name),

enum class CurveKind : unsigned char { PLANDRIX_CURVE_KINDS(PLANDRIX_CURVE_ENUMERATOR) };
inline constexpr std::array kCurveKindNames = {PLANDRIX_CURVE_KINDS(PLANDRIX_CURVE_NAME)};

#undef PLANDRIX_CURVE_ENUMERATOR
#undef PLANDRIX_CURVE_NAME

inline constexpr int kCurveKindCount = static_cast<int>(std::size(kCurveKindNames));
static_assert(static_cast<int>(CurveKind::AbsoluteEquation) + 1 == kCurveKindCount);

// The kind as the design's CurveKind text.
constexpr std::string_view CurveKindName(CurveKind kind) {
  return kCurveKindNames[static_cast<std::size_t>(kind)];
}

}  // namespace plandrix

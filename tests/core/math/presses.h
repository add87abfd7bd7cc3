/*
 * Runs the rows of the solver and conversion tables, plus two presses typed in Eastern digits, and
 * returns the steps each one recorded. Two local helpers do the work, one for the solvers and one
 * for the conversions, and both turn an exception into a final error step. The parser and MathML
 * tests walk the result, and the MathML test also expects each step kind to turn up in it, so
 * dropping a table row can fail that test.
 */
#pragma once

#include <string>
#include <vector>

#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"
#include "steps/step.h"
#include "support/solved.h"
#include "support/tables/absolute.h"
#include "support/tables/convert.h"
#include "support/tables/exponential.h"
#include "support/tables/logarithmic.h"

namespace plandrix {

// The steps of every press the solver and conversion tables make, those
// that fail with their error step, and a press typed in Eastern digits.
inline std::vector<Steps> EveryPress() {
  std::vector<Steps> all;
  const auto solve = [&all](PanelId panel, const Typed& boxes) {
    // Declared outside the try, so that steps recorded before a throw are kept, with the error
    // step after them.
    Steps steps;
    try {
      Solve(panel, boxes, steps);
    } catch (const std::exception& error) {
      steps.Add(StepKind::Error, {"خطأ", error.what()});
    }
    all.push_back(std::move(steps));
  };
  for (const auto& row : tables::kAbsoluteSolved) solve(PanelId::Absolute, row.boxes);
  for (const auto& row : tables::kAbsoluteRefused) solve(PanelId::Absolute, row.boxes);
  for (const auto& row : tables::kExponentialSolves) solve(PanelId::Exponential, row.boxes);
  for (const auto& row : tables::kExponentialFails) solve(PanelId::Exponential, row.boxes);
  for (const auto& row : tables::kLogarithmicSolves) solve(PanelId::Logarithmic, row.boxes);
  for (const auto& row : tables::kLogarithmicFails) solve(PanelId::Logarithmic, row.boxes);
  solve(PanelId::Absolute, {"١", "١", "-٢", "١", "-٢"});
  // The auto parameter lets one helper take either conversion; each is called with the typed text
  // and the steps to fill.
  const auto convert = [&all](auto conversion, const std::string& typed) {
    Steps steps;
    try {
      conversion(typed, steps);
    } catch (const std::exception& error) {
      steps.Add(StepKind::Error, {"خطأ", error.what()});
    }
    all.push_back(std::move(steps));
  };
  for (const auto& row : tables::kDecimalsThatMustHold)
    convert(ConvertDecimalToFraction, row.typed);
  for (const auto& row : tables::kNoDecimalOrTooLong) convert(ConvertDecimalToFraction, row.typed);
  for (const auto& row : tables::kFractions) convert(ConvertFractionToDecimal, row.typed);
  for (const auto& row : tables::kNoFraction) convert(ConvertFractionToDecimal, row.typed);
  convert(ConvertFractionToDecimal, "-٣ ١/٢");
  return all;
}

}  // namespace plandrix

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "i18n/language.h"
#include "steps/format.h"
#include "steps/step.h"

namespace plandrix {

// The panels a worksheet's exercises are for.
enum class WorksheetKind : unsigned char { Absolute, Exponential, Logarithmic, Decimal, Fraction };
inline constexpr WorksheetKind kWorksheetKinds[] = {
    WorksheetKind::Absolute, WorksheetKind::Exponential, WorksheetKind::Logarithmic,
    WorksheetKind::Decimal, WorksheetKind::Fraction};

// What the answers are like. For the equations: whole roots, roots with a
// short decimal part, or a root the steps reject (a case's condition, a
// logarithm's domain) or no solution at all. For the conversions: a whole
// part beside the fraction, a proper fraction, or a recurring decimal.
enum class WorksheetLevel : unsigned char { Whole, Fractions, Rejected };
inline constexpr WorksheetLevel kWorksheetLevels[] = {
    WorksheetLevel::Whole, WorksheetLevel::Fractions, WorksheetLevel::Rejected};

// Their names on the command line and in the driver: "absolute",
// "exponential", "logarithmic", "decimal", "fraction"; "whole", "fractions",
// "rejected".
std::string_view KindName(WorksheetKind kind);
std::optional<WorksheetKind> FindWorksheetKind(std::string_view name);
std::string_view LevelName(WorksheetLevel level);
std::optional<WorksheetLevel> FindWorksheetLevel(std::string_view name);
// What the worksheet's dialog and sheet call them, in a language; the pairs
// give the Arabic, then the English.
std::string_view KindTitle(WorksheetKind kind, Language language);
std::string_view LevelTitle(WorksheetLevel level, Language language);
std::pair<std::string_view, std::string_view> KindTitle(WorksheetKind kind);
std::pair<std::string_view, std::string_view> LevelTitle(WorksheetLevel level);

inline constexpr int kMostExercises = 30;

using BoxEntries = std::vector<std::pair<Box, std::string>>;

// One exercise: what a pupil types into the panel's boxes, and what its
// press writes into the result boxes, with the steps it shows.
struct Exercise {
  BoxEntries typed;
  BoxEntries answer;
  Steps steps;
};

// Thrown for a count outside 1 to kMostExercises, or when the seed gives
// fewer distinct exercises of the level than asked for.
struct WorksheetError {
  std::string message;
};

// A text of the printed sheet in each language.
struct SheetText {
  std::string arabic;
  std::string english;
  std::string french = {};  // a row of the front ends may give the first two alone

  const std::string& In(Language language) const {
    return language == Language::Arabic ? arabic : language == Language::English ? english : french;
  }
};
extern const SheetText kWorksheetTitle;
extern const SheetText kWorksheetExercises;
extern const SheetText kWorksheetAnswers;
extern const SheetText kWorksheetSeed;
extern const SheetText kWorksheetLevel;

// What the exercise asks, as the steps write its formula: the equation, or
// the number to convert and which way, in the writing's language. The Arabic
// is in Eastern Arabic digits when the writing says so.
std::string ExercisePrompt(WorksheetKind kind, const Exercise& exercise, const Writing& writing);
// In each language, as the steps window writes it under an Arabic interface
// in notation; the Arabic in Eastern Arabic digits when the exercise's steps
// are (Steps::eastern_digits).
SheetText ExercisePrompt(WorksheetKind kind, const Exercise& exercise,
                         Notation notation = Notation::Mashriq);
// Its answer, as the steps' last sentence says it: the solution set, or the
// conversion.
std::string ExerciseAnswer(const Exercise& exercise, const Writing& writing);
SheetText ExerciseAnswer(const Exercise& exercise, Notation notation = Notation::Mashriq);

// count distinct exercises of the kind whose answers fit the level, the same
// for the same seed on every build. Each answer is what the panel's own press
// gives, checked against the level.
std::vector<Exercise> MakeWorksheet(WorksheetKind kind, int count, std::uint64_t seed,
                                    WorksheetLevel level);

}  // namespace plandrix

#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "controls/ids.h"

// Each kind of id is one list below: the list makes the enum, its count and
// the designer names (each enumerator is its control's designer name), so
// that they cannot fall out of step. Include this only where an id is named
// or a count sizes something at compile time; controls/ids.h is enough for
// the rest.

// The window's single-line boxes, in their designed order.
#define PLANDRIX_BOXES(X) \
  X(Text1)                \
  X(Text2)                \
  X(Text3)                \
  X(Text4)                \
  X(Text5)                \
  X(Text6)                \
  X(Text7)                \
  X(Text8)                \
  X(Text9)                \
  X(Text10)               \
  X(Text11)               \
  X(Text12)               \
  X(Text13)               \
  X(Text14)               \
  X(Text15)               \
  X(Text16)               \
  X(Text17)               \
  X(Text18)               \
  X(Text19)               \
  X(Text20)               \
  X(Text21)               \
  X(Text22)               \
  X(Text23)               \
  X(Text24)               \
  X(Text25)               \
  X(Text26)               \
  X(Text27)               \
  X(Text28)               \
  X(Text29)               \
  X(Text30)               \
  X(Text31)               \
  X(Text32)               \
  X(Text33)               \
  X(Text34)               \
  X(Text35)               \
  X(Text36)               \
  X(Text37)               \
  X(txtTop)               \
  X(txtBottom)

// The labels whose captions the logic changes: the five banners.
#define PLANDRIX_LABELS(X) X(Label4) X(Label5) X(Label6) X(Label16) X(Label25)

// The controls whose events the window handles: the form itself, its
// buttons, its menu items (mnuFunc, mnuDigits and mnuWidth with an index) and
// its timers. mnuMarks shows the graph's marks or not, mnuTrace turns tracing
// on or off, mnuDigits' index is DigitStyle's, mnuWidth's the curve's width
// in design pixels (1, 2 or 3), mnuTheme's the sheet's colours (Theme's
// index), mnuTeacher turns teacher mode on or off, and mnuReveal's index is
// Reveal's: which of the steps teacher mode shows;
// mnuExact has the result boxes show their exact forms, or their 15 digits;
// mnuLanguage's index is Language's (the interface's), mnuNotation's
// Notation's (how formulas and numbers are written), mnuSecond's the
// language of the steps' second line (Language's index, kLanguageCount for
// none).
#define PLANDRIX_CONTROLS(X) \
  X(frmPlandrix)             \
  X(Command1)                \
  X(Command2)                \
  X(Command3)                \
  X(Command4)                \
  X(Command5)                \
  X(Command6)                \
  X(cmdDecimal)              \
  X(cmdFraction)             \
  X(mnuExit)                 \
  X(mnuFunc)                 \
  X(mnuAbout)                \
  X(Timer3)                  \
  X(Timer4)                  \
  X(mnuMarks)                \
  X(mnuTrace)                \
  X(mnuDigits)               \
  X(mnuWidth)                \
  X(mnuTheme)                \
  X(mnuTeacher)              \
  X(mnuReveal)                \
  X(mnuExact)                \
  X(mnuLanguage)             \
  X(mnuNotation)             \
  X(mnuSecond)

// The window's panels, each a group of boxes and the buttons that work on
// them; the panel table gives each its row.
#define PLANDRIX_PANELS(X) \
  X(Conversion) X(Absolute) X(Quadratic) X(RationalCurve) X(Exponential) X(Logarithmic)

#define PLANDRIX_ID_ENUMERATOR(name) name,
#define PLANDRIX_ID_NAME(name) std::string_view(#name),

namespace plandrix {

enum class Box : std::uint8_t { PLANDRIX_BOXES(PLANDRIX_ID_ENUMERATOR) };
enum class Label : std::uint8_t { PLANDRIX_LABELS(PLANDRIX_ID_ENUMERATOR) };
enum class Control : std::uint8_t { PLANDRIX_CONTROLS(PLANDRIX_ID_ENUMERATOR) };
enum class PanelId : std::uint8_t { PLANDRIX_PANELS(PLANDRIX_ID_ENUMERATOR) };

inline constexpr std::array kBoxNames = {PLANDRIX_BOXES(PLANDRIX_ID_NAME)};
inline constexpr std::array kLabelNames = {PLANDRIX_LABELS(PLANDRIX_ID_NAME)};
inline constexpr std::array kControlNames = {PLANDRIX_CONTROLS(PLANDRIX_ID_NAME)};
inline constexpr std::array kPanelNames = {PLANDRIX_PANELS(PLANDRIX_ID_NAME)};

inline constexpr int kBoxCount = static_cast<int>(std::size(kBoxNames));
inline constexpr int kLabelCount = static_cast<int>(std::size(kLabelNames));
inline constexpr int kControlCount = static_cast<int>(std::size(kControlNames));
inline constexpr int kPanelCount = static_cast<int>(std::size(kPanelNames));

// Text1 … Text37 come first and in order: TextBox(n) counts on it.
inline constexpr int kNumberedBoxes = 37;
static_assert(Index(Box::Text37) + 1 == kNumberedBoxes && TextBox(37) == Box::Text37);
// The enums are dense, each id one entry of its list.
static_assert(Index(Box::txtBottom) + 1 == kBoxCount);
static_assert(Index(Label::Label25) + 1 == kLabelCount);
static_assert(static_cast<int>(Control::mnuSecond) + 1 == kControlCount);
static_assert(static_cast<int>(PanelId::Logarithmic) + 1 == kPanelCount);

}  // namespace plandrix

#undef PLANDRIX_ID_ENUMERATOR
#undef PLANDRIX_ID_NAME

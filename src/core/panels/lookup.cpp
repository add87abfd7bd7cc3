/*
 * Scans the panel and family rows to answer questions about boxes and buttons, and reads texts
 * through the box each row names. Lookups hand out pointers into those tables. PlotFamily joins
 * the family half: it clears old output, finds the family, reads its coefficients, plots the
 * curve, then lets the family's own hook replace the root marks.
 */
#include "panels/lookup.h"

#include <cstddef>

#include "numtext/boxread.h"

namespace plandrix {
namespace {

// The view borrows the string and the index is unchecked, so texts must hold every box and outlive
// the result.
std::string_view TextOf(BoxTexts texts, Box box) {
  return texts[static_cast<std::size_t>(Index(box))];
}

}  // namespace

const Panel& PanelOf(PanelId id) { return Panels()[static_cast<std::size_t>(id)]; }

Owner OwnerOf(Box box) {
  for (const Panel& panel : Panels()) {
    for (const Role& role : panel.boxes) {
      // Skipping Shared rows gives Text28 to the exponential panel, though the logarithmic panel
      // lists it too.
      if (role.box == box && role.use != Use::Shared) return {&panel, &role};
    }
  }
  return {};
}

PanelPress PressOf(Control button) {
  for (const Panel& panel : Panels()) {
    for (const Press& press : panel.presses) {
      if (press.button == button) return {&panel, &press};
    }
  }
  return {};
}

std::optional<Control> EnterButton(Box box, std::string_view text) {
  const Panel* panel = OwnerOf(box).panel;
  if (!panel) return std::nullopt;
  return panel->choose ? panel->choose(text) : panel->button;
}

Inputs InputsOf(const Panel& panel, BoxTexts texts, InputRoom& room) {
  std::size_t count = 0;
  for (const Role& role : panel.boxes) {
    if (role.use == Use::Input) room[count++] = {role.box, TextOf(texts, role.box)};
  }
  // A view of the filled front of room, so room must outlive it.
  return Inputs(room).first(count);
}

const Family* FamilyOf(CurveKind kind) {
  for (const Family& family : Families()) {
    if (family.kind == kind) return &family;
  }
  return nullptr;
}

const Family* FamilyAt(int menu_index) {
  for (const Family& family : Families()) {
    if (family.menu_index == menu_index) return &family;
  }
  return nullptr;
}

Coefficients ReadCoefficients(const Family& family, BoxTexts texts) {
  Coefficients k;
  for (const Coefficient& c : family.coefficients) {
    const BoxText typed{c.box, TextOf(texts, c.box)};
    // The row's member pointer picks the field; a part without a row keeps its default.
    k.*c.part = c.lenient ? ReadLenient(typed) : ReadNumber(typed);
  }
  return k;
}

exactvalue::ExactCoefficients ReadExactCoefficients(const Family& family, BoxTexts texts,
                                                    const Coefficients& read) {
  exactvalue::ExactCoefficients k;
  for (const Coefficient& c : family.coefficients) {
    k.Of(c.part) = exactvalue::ReadExact(TextOf(texts, c.box), c.lenient, read.*c.part);
  }
  return k;
}

std::optional<Coefficients> PlotFamily(CurveKind kind, BoxTexts texts, Canvas& canvas,
                                       Marks* marks) {
  // Cleared before the boxes are read, so that one that cannot be leaves the
  // plot empty.
  canvas.ClearPlot();
  if (marks) marks->clear();
  const Family* family = FamilyOf(kind);
  if (!family) return std::nullopt;
  const Coefficients k = ReadCoefficients(*family, texts);
  PlotCurve(kind, k, canvas, marks);
  // Runs after PlotCurve, because it replaces root marks already in the list.
  if (marks && family->equation_roots) family->equation_roots(texts, *marks);
  return k;
}

bool TypedInEastern(const Family& family, BoxTexts texts) {
  for (const Coefficient& c : family.coefficients) {
    if (HasEasternDigits(TextOf(texts, c.box))) return true;
  }
  return false;
}

}  // namespace plandrix

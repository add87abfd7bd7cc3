#include "panels/lookup.h"

#include "numtext/boxread.h"

namespace plandrix {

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
    const std::string_view name = BoxName(c.box);
    const std::string& text = texts[static_cast<std::size_t>(Index(c.box))];
    k.*c.part = c.lenient ? ReadLenient(name, text) : ReadNumber(name, text);
  }
  return k;
}

void PlotFamily(CurveKind kind, BoxTexts texts, Canvas& canvas) {
  // Cleared before the boxes are read, so that one that cannot be leaves the
  // plot empty.
  canvas.ClearPlot();
  if (const Family* family = FamilyOf(kind)) {
    PlotCurve(kind, ReadCoefficients(*family, texts), canvas);
  }
}

}  // namespace plandrix

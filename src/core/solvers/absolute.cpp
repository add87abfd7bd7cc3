#include "solvers/absolute.h"

#include "numtext/boxread.h"

namespace plandrix {
namespace {

// D = 0 means the case's x terms cancel: no single root to show.
double CaseRoot(double n, double d, std::string_view which, std::string_view denominator) {
  if (d == 0) {
    Fail(ErrorKind::DivisionByZero,
         "in the case " + std::string(which) + " the x terms cancel (" + std::string(denominator) +
             " = 0), so it has no single root",
         "في الحالة " + std::string(which) + " يختفي حد س (" + std::string(denominator) +
             " = 0)، فلا يوجد حل وحيد");
  }
  return NormalizeStep(n / d, "x");
}

}  // namespace

AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes) {
  const double a = ReadNumber("Text1", boxes.a);
  const double b = ReadNumber("Text2", boxes.b);
  const double c = ReadNumber("Text3", boxes.c);
  const double d = ReadNumber("Text4", boxes.d);
  const double e = ReadNumber("Text5", boxes.e);

  const double n1 = NormalizeStep(e - c * a, "e − c·a");
  const double d1 = NormalizeStep(b * a - d, "b·a − d");
  const double n2 = NormalizeStep(e + c * a, "e + c·a");
  const double d2 = NormalizeStep(b * -a - d, "−b·a − d");

  // b = 0 is met before the cases so that the message names its real cause;
  // no box is written either way.
  if (b == 0) {
    Fail(ErrorKind::DivisionByZero, "b is 0, so there is no x inside the absolute value",
         "b تساوي صفرًا، فلا يوجد س داخل المقياس", "Text2");
  }
  AbsoluteSolution s;
  s.text6 = ToText(CaseRoot(n1, d1, "b·x + c ≥ 0", "b·a − d"));
  s.text7 = ToText(CaseRoot(n2, d2, "b·x + c < 0", "−b·a − d"));
  const double b0 = NormalizeStep(-c / b, "−c / b");
  s.n1 = n1;
  s.d1 = d1;

  const double r1 = ValOf(s.text6);
  const double r2 = ValOf(s.text7);
  // b·x + c >= 0 lies right of B0 when b > 0 and left of it when b < 0; the
  // root at B0 itself belongs to the second case, so it is shown once.
  const bool keep1 = b > 0 ? r1 > b0 : r1 < b0;
  const bool keep2 = b > 0 ? r2 <= b0 : r2 >= b0;

  const std::string t0 = ToText(b0);
  const std::string right_en = b > 0 ? "x > " : "x < ";
  const std::string left_en = b > 0 ? "x ≤ " : "x ≥ ";
  const std::string right_ar = b > 0 ? "س > " : "س < ";
  const std::string left_ar = b > 0 ? "س ≤ " : "س ≥ ";
  s.working.push_back(
      {"الحالة الأولى b·س + c ≥ 0: س = " + ToText(n1) + " ÷ " + ToText(d1) + " = " + s.text6,
       "case b·x + c ≥ 0: x = " + ToText(n1) + " / " + ToText(d1) + " = " + s.text6});
  s.working.push_back(
      {"الحالة الثانية b·س + c < 0: س = " + ToText(n2) + " ÷ " + ToText(d2) + " = " + s.text7,
       "case b·x + c < 0: x = " + ToText(n2) + " / " + ToText(d2) + " = " + s.text7});
  s.working.push_back({"b·س + c = 0 عند س = " + t0, "b·x + c = 0 at x = " + t0});
  auto verdict = [&](bool keep, const std::string& root, const std::string& need_en,
                     const std::string& need_ar) {
    if (keep) {
      s.working.push_back({"س = " + root + " مقبول لأنه يحقق " + need_ar + t0,
                           "x = " + root + " kept: it satisfies " + need_en + t0});
    } else {
      s.working.push_back({"س = " + root + " مرفوض: حالته تتطلب " + need_ar + t0,
                           "x = " + root + " rejected: its case needs " + need_en + t0});
    }
  };
  verdict(keep1, s.text6, right_en, right_ar);
  verdict(keep2, s.text7, left_en, left_ar);
  if (!keep1) s.text6.clear();
  if (!keep2) s.text7.clear();
  return s;
}

}  // namespace plandrix

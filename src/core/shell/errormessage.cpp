#include "shell/errormessage.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "panels/lookup.h"

namespace plandrix {
namespace {

constexpr std::array<std::string_view, 4> kHeadlineArabic = {"ليس عددًا", "قسمة على صفر",
                                                             "تجاوز الحد", "قيمة غير مسموح بها"};
constexpr std::array<std::string_view, 4> kHeadlineEnglish = {"Not a number", "Division by zero",
                                                              "Overflow", "Invalid argument"};

// How a box is called: its letter, as the panel's formula names it.
struct Called {
  std::string_view arabic;
  std::string_view english;
};

// The words that name one box or several of one panel (several when a
// quantity made from them failed): "box a", "boxes b and a", "boxes e, c and a".
Bilingual BoxesWord(std::span<const Called> called) {
  const std::size_t n = called.size();
  Bilingual words{n == 1   ? "الخانة "
                  : n == 2 ? "الخانتان "
                           : "الخانات ",
                  n == 1 ? "box " : "boxes "};
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) {
      words.arabic += " و";
      words.english += i + 1 == n ? " and " : ", ";
    }
    words.arabic.append(i > 0 ? " " : "").append(called[i].arabic);
    words.english.append(called[i].english);
  }
  return words;
}

// " — box a of the absolute-value equation (Text1)", with every box the
// error names when they are all of one panel; the first alone otherwise.
void NameBoxes(const std::vector<Box>& boxes, Bilingual& lines) {
  const Panel* panel = OwnerOf(boxes.front()).panel;
  if (!panel) return;
  std::vector<Called> called;
  std::string names;
  for (const Box box : boxes) {
    const auto [owner, role] = OwnerOf(box);
    if (owner != panel) return NameBoxes({boxes.front()}, lines);
    called.push_back(
        {role->arabic_symbol.empty() ? role->symbol : role->arabic_symbol, role->symbol});
    names.append(names.empty() ? "" : ", ").append(BoxName(box));
  }
  std::string arabic_names = names;
  for (std::size_t at = 0; (at = arabic_names.find(", ", at)) != std::string::npos;) {
    arabic_names.replace(at, 1, "،");
  }
  const Bilingual words = BoxesWord(called);
  lines.arabic.append(" — ").append(words.arabic).append(" في ").append(panel->name.arabic);
  lines.arabic.append(" (").append(arabic_names).append(")");
  lines.english.append(" — ").append(words.english).append(" of ").append(panel->name.english);
  lines.english.append(" (").append(names).append(")");
}

}  // namespace

Bilingual DescribeError(const RunError& error) {
  const auto kind = static_cast<std::size_t>(error.kind());
  Bilingual lines{std::string("خطأ: ").append(kHeadlineArabic[kind]),
                  std::string("Error: ").append(kHeadlineEnglish[kind])};
  if (!error.boxes().empty()) NameBoxes(error.boxes(), lines);
  if (!error.arabic().empty()) lines.arabic.append(": ").append(error.arabic());
  if (!error.english().empty()) lines.english.append(": ").append(error.english());
  return lines;
}

}  // namespace plandrix

/*
 * Turns a RunError into one Arabic and one English line. Both lines grow in the same order: the
 * headline for the error's kind, then the box's symbol, panel and name when a panel owns that box,
 * then the error's own detail if it has any.
 */
#include "shell/errormessage.h"

#include <array>
#include <cstddef>

#include "panels/lookup.h"

namespace plandrix {
namespace {

// Both headline arrays are indexed by the numeric value of the error's kind, so they must keep the
// order of that enum.
constexpr std::array<std::string_view, 4> kHeadlineArabic = {"ليس عددًا", "قسمة على صفر",
                                                             "تجاوز الحد", "قيمة غير مسموح بها"};
constexpr std::array<std::string_view, 4> kHeadlineEnglish = {"Not a number", "Division by zero",
                                                              "Overflow", "Invalid argument"};

}  // namespace

Bilingual DescribeError(const RunError& error) {
  const auto kind = static_cast<std::size_t>(error.kind());
  Bilingual lines{std::string("خطأ: ").append(kHeadlineArabic[kind]),
                  std::string("Error: ").append(kHeadlineEnglish[kind])};
  if (const std::optional<Box> box = error.box()) {
    const std::string_view name = BoxName(*box);
    // A box without an owning panel adds nothing to either line.
    if (const auto [panel, role] = OwnerOf(*box); panel) {
      const std::string_view arabic_symbol =
          role->arabic_symbol.empty() ? role->symbol : role->arabic_symbol;
      lines.arabic.append(" — الخانة ").append(arabic_symbol).append(" في ");
      lines.arabic.append(panel->name.arabic).append(" (").append(name).append(")");
      lines.english.append(" — box ").append(role->symbol).append(" of ");
      lines.english.append(panel->name.english).append(" (").append(name).append(")");
    }
  }
  if (!error.arabic().empty()) lines.arabic.append(": ").append(error.arabic());
  if (!error.english().empty()) lines.english.append(": ").append(error.english());
  return lines;
}

}  // namespace plandrix

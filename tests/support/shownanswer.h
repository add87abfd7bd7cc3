#pragma once

#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace plandrix {

// Whether a result box's text is one the boxes show: a number as ToText
// writes it, or one of the absolute-value panel's other answers, spelt out
// here as the README gives them: "كل الأعداد", or a half-line "س > 1.5" with
// its boundary after a left-to-right mark.
inline bool IsShownAnswer(std::string_view text) {
  auto number = [](std::string_view t) { return !t.empty() && ToText(ValOf(t)) == t; };
  if (number(text) || text == "كل الأعداد") return true;
  for (std::string_view relation : {">", "<", "≤", "≥"}) {
    const std::string head = std::string("س ").append(relation).append(" \u200E");
    if (text.substr(0, head.size()) == head && number(text.substr(head.size()))) return true;
  }
  return false;
}

}  // namespace plandrix

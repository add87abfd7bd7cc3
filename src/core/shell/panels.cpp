#include "shell/panels.h"

namespace plandrix {

std::string_view PanelButton(Box box, std::string_view text) {
  if (box == kTxtTop || box == kTxtBottom) {
    return text.find('/') != std::string_view::npos ? "cmdFraction" : "cmdDecimal";
  }
  int n = Index(box) + 1;
  if (n <= 7) return "Command1";
  if (n <= 19) return "Command4";
  if (n <= 28) return "Command5";  // Text28 shows the exponential root first
  return "Command6";
}

}  // namespace plandrix

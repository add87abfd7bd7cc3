/*
 * Finds a box's button: the number box goes by whether its text holds a slash, the others by
 * rising limits on their number.
 */
#include "shell/panels.h"

namespace plandrix {

Control PanelButton(Box box, std::string_view text) {
  if (box == Box::txtTop || box == Box::txtBottom) {
    return text.find('/') != std::string_view::npos ? Control::cmdFraction : Control::cmdDecimal;
  }
  int n = Index(box) + 1;
  if (n <= 7) return Control::Command1;
  if (n <= 19) return Control::Command4;
  if (n <= 28) return Control::Command5;  // Text28 shows the exponential root first
  return Control::Command6;
}

}  // namespace plandrix

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ids.h"

namespace plandrix {

// What went wrong in a conversion or an arithmetic step.
enum class ErrorKind : unsigned char {
  NotANumber,
  DivisionByZero,
  Overflow,
  InvalidArgument,
};

// "not-a-number", "division-by-zero", "overflow", "invalid-argument".
std::string_view KindName(ErrorKind kind);

// A text in both of the window's languages, Arabic first as the window
// shows them.
struct Bilingual {
  std::string arabic;
  std::string english;
};

// The error a failed conversion or arithmetic step raises. It carries the detail
// in both of the window's languages and, once a box reader has tagged it, the
// box whose text caused it: or the boxes, for a quantity computed from several
// (a product too large for a number), so that the pupil knows what to change.
class RunError : public std::exception {
 public:
  RunError(ErrorKind kind, Bilingual detail);
  // No detail beyond the kind itself.
  explicit RunError(ErrorKind kind);

  ErrorKind kind() const noexcept { return kind_; }
  const std::string& arabic() const noexcept { return detail_.arabic; }
  const std::string& english() const noexcept { return detail_.english; }
  // The first box named, the one to go back to.
  std::optional<Box> box() const noexcept {
    return boxes_.empty() ? std::nullopt : std::optional<Box>(boxes_.front());
  }
  // Every box named, in the order the detail speaks of them.
  const std::vector<Box>& boxes() const noexcept { return boxes_; }

  // Names the box whose text caused the error (kept if one is already named).
  RunError& AtBox(Box box);
  // Names the boxes whose values made the quantity that failed (kept if a box
  // is already named).
  RunError& AtBoxes(std::initializer_list<Box> boxes);

  const char* what() const noexcept override;

 private:
  ErrorKind kind_;
  Bilingual detail_;
  std::vector<Box> boxes_;
};

}  // namespace plandrix

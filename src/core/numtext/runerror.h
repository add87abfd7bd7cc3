#pragma once

#include <optional>
#include <string>
#include <string_view>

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
// box whose text caused it.
class RunError : public std::exception {
 public:
  RunError(ErrorKind kind, Bilingual detail);
  // No detail beyond the kind itself.
  explicit RunError(ErrorKind kind);

  ErrorKind kind() const noexcept { return kind_; }
  const std::string& arabic() const noexcept { return detail_.arabic; }
  const std::string& english() const noexcept { return detail_.english; }
  std::optional<Box> box() const noexcept { return box_; }

  // Names the box whose text caused the error (kept if one is already named).
  RunError& AtBox(Box box);

  const char* what() const noexcept override;

 private:
  ErrorKind kind_;
  Bilingual detail_;
  std::optional<Box> box_;
};

}  // namespace plandrix

#pragma once

#include <string>
#include <string_view>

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

// The error a failed conversion or arithmetic step raises. It carries the detail
// in both of the window's languages and, once a box reader has tagged it, the
// designer name of the box whose text caused it.
class RunError : public std::exception {
 public:
  RunError(ErrorKind kind, std::string english, std::string arabic);
  // No detail beyond the kind itself.
  explicit RunError(ErrorKind kind);

  ErrorKind kind() const noexcept { return kind_; }
  const std::string& english() const noexcept { return english_; }
  const std::string& arabic() const noexcept { return arabic_; }
  const std::string& box() const noexcept { return box_; }

  // Names the box whose text caused the error (kept if one is already named).
  RunError& AtBox(std::string_view box);

  const char* what() const noexcept override;

 private:
  ErrorKind kind_;
  std::string english_;
  std::string arabic_;
  std::string box_;
};

}  // namespace plandrix

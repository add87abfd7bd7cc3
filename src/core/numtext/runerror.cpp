#include "numtext/runerror.h"

namespace plandrix {
namespace {

constexpr const char* kNames[] = {"not-a-number", "division-by-zero", "overflow",
                                  "invalid-argument"};

}  // namespace

std::string_view KindName(ErrorKind kind) { return kNames[static_cast<int>(kind)]; }

RunError::RunError(ErrorKind kind, std::string english, std::string arabic)
    : kind_(kind), english_(std::move(english)), arabic_(std::move(arabic)) {}

RunError::RunError(ErrorKind kind) : kind_(kind) {}

const char* RunError::what() const noexcept {
  return english_.empty() ? kNames[static_cast<int>(kind_)] : english_.c_str();
}

RunError& RunError::AtBox(std::string_view box) {
  if (box_.empty()) box_ = box;
  return *this;
}

}  // namespace plandrix

#include "numtext/runerror.h"

namespace plandrix {
namespace {

constexpr const char* kNames[] = {"not-a-number", "division-by-zero", "overflow",
                                  "invalid-argument"};

}  // namespace

std::string_view KindName(ErrorKind kind) { return kNames[static_cast<int>(kind)]; }

RunError::RunError(ErrorKind kind, Bilingual detail) : kind_(kind), detail_(std::move(detail)) {}

RunError::RunError(ErrorKind kind) : kind_(kind) {}

const char* RunError::what() const noexcept {
  return detail_.english.empty() ? kNames[static_cast<int>(kind_)] : detail_.english.c_str();
}

RunError& RunError::AtBox(Box box) { return AtBoxes({box}); }

RunError& RunError::AtBoxes(std::initializer_list<Box> boxes) {
  if (boxes_.empty()) boxes_.assign(boxes);
  return *this;
}

}  // namespace plandrix

/*
 * Errors hold their kind, message and boxes; the English text for what() is made once at
 * construction, so what() only returns a pointer, while detail() writes its sentence on each call.
 */
#include "numtext/runerror.h"

namespace plandrix {
namespace {

// Indexed by the enumerator's value, so the order must match ErrorKind.
constexpr const char* kNames[] = {"not-a-number", "division-by-zero", "overflow",
                                  "invalid-argument"};

}  // namespace

std::string_view KindName(ErrorKind kind) { return kNames[static_cast<int>(kind)]; }

// what_ reads message_, since the parameter is already moved from; message_ must stay declared
// before what_.
RunError::RunError(ErrorKind kind, Message message)
    : kind_(kind), message_(std::move(message)), what_(MessageText(*message_, Language::English)) {}

RunError::RunError(ErrorKind kind) : kind_(kind), what_(kNames[static_cast<int>(kind)]) {}

std::string RunError::detail(Language language) const {
  return detail(language, DefaultNotation(language));
}

std::string RunError::detail(Language language, Notation notation) const {
  return message_ ? MessageText(*message_, language, notation) : std::string();
}

const char* RunError::what() const noexcept { return what_.c_str(); }

RunError& RunError::AtBox(Box box) { return AtBoxes({box}); }

RunError& RunError::AtBoxes(std::initializer_list<Box> boxes) {
  if (boxes_.empty()) boxes_.assign(boxes);
  return *this;
}

}  // namespace plandrix

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ids.h"
#include "i18n/language.h"
#include "messages/message.h"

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

// A text in Arabic and in English, Arabic first as the window shows them.
struct Bilingual {
  std::string arabic;
  std::string english;
};

// The error a failed conversion or arithmetic step raises. It carries the
// message that says why, as its id and arguments (each language writes its
// sentence from them) and, once a box reader has tagged it, the box whose
// text caused it: or the boxes, for a quantity computed from several (a
// product too large for a number), so that the pupil knows what to change.
class RunError : public std::exception {
 public:
  RunError(ErrorKind kind, Message message);
  // No message beyond the kind itself.
  explicit RunError(ErrorKind kind);

  ErrorKind kind() const noexcept { return kind_; }
  const std::optional<Message>& message() const noexcept { return message_; }
  // The message's sentence in the language (and the notation, the
  // language's own when not given); empty when there is none.
  std::string detail(Language language) const;
  std::string detail(Language language, Notation notation) const;
  // The first box named, the one to go back to.
  std::optional<Box> box() const noexcept {
    return boxes_.empty() ? std::nullopt : std::optional<Box>(boxes_.front());
  }
  // Every box named, in the order the message speaks of them.
  const std::vector<Box>& boxes() const noexcept { return boxes_; }

  // Names the box whose text caused the error (kept if one is already named).
  RunError& AtBox(Box box);
  // Names the boxes whose values made the quantity that failed (kept if a box
  // is already named).
  RunError& AtBoxes(std::initializer_list<Box> boxes);

  // The English sentence, or the kind's name when there is none.
  const char* what() const noexcept override;

 private:
  ErrorKind kind_;
  std::optional<Message> message_;
  std::string what_;
  std::vector<Box> boxes_;
};

}  // namespace plandrix

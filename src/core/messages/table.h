#pragma once

#include <array>
#include <span>
#include <string_view>

#include "i18n/language.h"
#include "messages/message.h"

namespace plandrix {

// A message's sentence in one language (message.h says how it reads).
struct MessageRow {
  MessageId id;
  std::string_view text;
};

// The words around a message that make an error's line:
//   {error}{kind} — {box word} {symbols} {of} {panel} ({box names}){colon}{message}
// "Error: Overflow — boxes b and a of the absolute-value equation (Text2,
// Text1): …".
struct ErrorWords {
  std::string_view error;                 // "Error: "
  std::array<std::string_view, 4> kinds;  // each ErrorKind's headline, in its order
  std::string_view one_box;               // "box "
  std::string_view two_boxes;             // "boxes " (the Arabic dual)
  std::string_view boxes;                 // "boxes "
  std::string_view between;               // between two symbols but the last two: ", "
  std::string_view last;                  // before the last symbol: " and "
  std::string_view of;                    // " of ", before the panel's name
  std::string_view name_comma;            // between the boxes' designer names: ", "
  std::string_view colon;                 // before the message: ": "
  std::string_view unexpected;            // a fault of the program's own: "Unexpected error: "
};

// One language's messages, in the order of MessageId, and its words.
struct MessageTable {
  std::span<const MessageRow> rows;
  ErrorWords words;
};

extern const MessageTable kArabicMessages;
extern const MessageTable kEnglishMessages;
extern const MessageTable kFrenchMessages;

const MessageTable& MessagesOf(Language language);

}  // namespace plandrix

namespace plandrix {

// Whether a table holds every message once, in the order of MessageId; each
// table asserts it, so that a message without its row fails the build.
constexpr bool EveryMessageInOrder(std::span<const MessageRow> rows) {
  if (rows.size() != kMessageCount) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id != static_cast<MessageId>(i)) return false;
  }
  return true;
}

}  // namespace plandrix

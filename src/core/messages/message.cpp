/*
 * Turns a message id and its argument texts into a sentence. The language picks a table, the id
 * indexes both the sentence's row and the list of argument names, and each {name} is replaced by
 * the argument at that name's position in the list. Both lookups count on the MessageId order.
 */
#include "messages/message.h"

#include "messages/table.h"

namespace plandrix {

// "base value" gives two names and "" gives none. The views point into string literals, so they
// outlive the call.
std::vector<std::string_view> ArgumentNames(MessageId id) {
  std::vector<std::string_view> names;
  std::string_view rest = kMessageArguments[static_cast<std::size_t>(id)];
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    names.push_back(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  return names;
}

const MessageTable& MessagesOf(Language language) {
  return InLanguage(language, kArabicMessages, kEnglishMessages, kFrenchMessages);
}

std::string MessageText(const Message& message, Language language) {
  return MessageText(message, language, DefaultNotation(language));
}

std::string MessageText(const Message& message, Language language, Notation notation) {
  const std::string_view text =
      MessagesOf(language).rows[static_cast<std::size_t>(message.id)].text;
  const std::vector<std::string_view> names = ArgumentNames(message.id);
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    // A brace that opens and never closes ends the loop, and the rest of the sentence is copied as
    // it stands.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    std::size_t i = 0;
    while (i < names.size() && names[i] != name) ++i;
    // An argument the message was raised without reads as empty; a name the
    // list does not give stays as written, for the tables' check to find.
    if (i < names.size()) {
      if (i < message.arguments.size()) out.append(message.arguments[i]);
    } else if (name == "x") {
      out.append(language == Language::Arabic && notation == Notation::Mashriq ? "س" : "x");
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    // The search resumes in the template, not in the output, so braces inside an argument's text
    // are never expanded.
    at = close + 1;
  }
  if (at < text.size()) out.append(text.substr(at));
  return out;
}

}  // namespace plandrix

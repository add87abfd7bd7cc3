#include "shell/errormessage.h"

#include <array>
#include <cstddef>
#include <vector>

#include "i18n/translate.h"
#include "messages/table.h"
#include "panels/lookup.h"

namespace plandrix {
namespace {

static_assert(static_cast<std::size_t>(ErrorKind::InvalidArgument) + 1 ==
                  std::tuple_size_v<decltype(ErrorWords::kinds)>,
              "every error kind has its headline");

// The panel's name as the messages give it. Stands in for
// Translate(panel.name.arabic, language) until the panel table's names are
// translated: French has the English name meanwhile.
std::string_view PanelName(const Panel& panel, Language language) {
  return TranslatePair(panel.name.arabic, panel.name.english, language);
}

// A box's symbol: a letter is Arabic in the Mashriq's notation, a word in
// quotes is the language's.
std::string_view BoxSymbol(const Role& role, Language language, Notation notation) {
  if (role.arabic_symbol.empty()) return role.symbol;
  if (role.arabic_symbol.starts_with("«")) {
    return TranslatePair(role.arabic_symbol, role.symbol, language);
  }
  return language == Language::Arabic && notation == Notation::Mashriq ? role.arabic_symbol
                                                                       : role.symbol;
}

// " of the panel", as the language joins them: French contracts de le to du
// and de les to des.
std::string OfPanel(const ErrorWords& words, std::string_view name, Language language) {
  if (language == Language::French) {
    if (name.starts_with("le ")) return " du " + std::string(name.substr(3));
    if (name.starts_with("les ")) return " des " + std::string(name.substr(4));
  }
  return std::string(words.of).append(name);
}

// " — box a of the absolute-value equation (Text1)", with every box the
// error names when they are all of one panel; the first alone otherwise.
std::string NameBoxes(const std::vector<Box>& boxes, const ErrorWords& words, Language language,
                      Notation notation) {
  const Panel* panel = OwnerOf(boxes.front()).panel;
  if (!panel) return {};
  std::vector<std::string_view> symbols;
  std::string names;
  for (const Box box : boxes) {
    const auto [owner, role] = OwnerOf(box);
    if (owner != panel) return NameBoxes({boxes.front()}, words, language, notation);
    symbols.push_back(BoxSymbol(*role, language, notation));
    names.append(names.empty() ? "" : words.name_comma).append(BoxName(box));
  }
  const std::size_t n = symbols.size();
  std::string line(" — ");
  line.append(n == 1 ? words.one_box : n == 2 ? words.two_boxes : words.boxes);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) line.append(i + 1 == n ? words.last : words.between);
    line.append(symbols[i]);
  }
  return line.append(OfPanel(words, PanelName(*panel, language), language))
      .append(" (")
      .append(names)
      .append(")");
}

}  // namespace

std::string DescribeError(const RunError& error, Language language, Notation notation) {
  const ErrorWords& words = MessagesOf(language).words;
  std::string line(words.error);
  line.append(words.kinds[static_cast<std::size_t>(error.kind())]);
  if (!error.boxes().empty()) line.append(NameBoxes(error.boxes(), words, language, notation));
  if (error.message()) line.append(words.colon).append(error.detail(language, notation));
  return line;
}

std::string DescribeError(const RunError& error, Language language) {
  return DescribeError(error, language, DefaultNotation(language));
}

std::string ErrorLines(const RunError& error, Language language, std::optional<Language> second,
                       Notation notation) {
  std::string lines = DescribeError(error, language, notation);
  if (second && *second != language) {
    lines.append("\n").append(DescribeError(error, *second, notation));
  }
  return lines;
}

std::string UnexpectedErrorLine(std::string_view what, Language language) {
  const ErrorWords& words = MessagesOf(language).words;
  std::string line(words.unexpected);
  if (language != Language::Arabic) line.append(words.colon).append(what);
  return line;
}

}  // namespace plandrix

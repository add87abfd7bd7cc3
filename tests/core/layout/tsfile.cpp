/*
 * Pulls messages out of Qt translation files by plain string searches, without an XML parser. Read
 * walks each context and its messages with one forward-moving position, which Element advances
 * past each element it extracts and unescapes. Layout runs Read once for English and French and
 * keeps the results as source-to-translation maps, which LayoutTranslation searches.
 */
#include "tsfile.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace plandrix::tsfile {
namespace {

// Appends one code point as one to four UTF-8 bytes, the lead byte carrying the high bits and each
// later byte six more. 0xA0 gives C2 A0: 0xA0 >> 6 is 2, and the low six bits are 0x20.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// XML's entities and character references, as lupdate writes them.
std::string Unescaped(std::string_view text) {
  static const std::map<std::string_view, char> kNamed = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t end = text.find(';', i);
    // An ampersand with no semicolon anywhere after it cannot start a reference, so it is copied
    // as it stands.
    if (text[i] != '&' || end == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    if (!name.empty() && name[0] == '#') {
      const bool hex = name.size() > 1 && name[1] == 'x';
      // The prefix picks the base: "#xA0" is read from its third character in base 16, "#160" from
      // its second in base 10, and both give 160.
      AppendUtf8(out, static_cast<std::uint32_t>(std::stoul(std::string(name.substr(hex ? 2 : 1)),
                                                            nullptr, hex ? 16 : 10)));
    } else if (auto it = kNamed.find(name); it != kNamed.end()) {
      out += it->second;
    } else {
      // An unknown name stays in the text whole, with its ampersand and semicolon.
      out += text.substr(i, end - i + 1);
    }
    i = end;
  }
  return out;
}

// The text between <tag ...> and </tag> from at, moving at past it.
std::optional<std::string> Element(const std::string& xml, std::string_view tag, std::size_t& at,
                                   std::size_t before, std::string* attributes = nullptr) {
  std::string open = "<";
  open.append(tag);
  const std::size_t start = xml.find(open, at);
  // The bound stops a search from taking an element of a later context; at is then left unmoved.
  if (start == std::string::npos || start >= before) return std::nullopt;
  const std::size_t head_end = xml.find('>', start);
  if (attributes) *attributes = xml.substr(start + open.size(), head_end - start - open.size());
  // A self-closed element has no closing tag to look for; it counts as present but empty, unlike a
  // missing one.
  if (xml[head_end - 1] == '/') {
    at = head_end + 1;
    return std::string();
  }
  std::string close = "</";
  close.append(tag).append(">");
  const std::size_t end = xml.find(close, head_end);
  at = end + close.size();
  return Unescaped(std::string_view(xml).substr(head_end + 1, end - head_end - 1));
}

}  // namespace

std::vector<Message> Read(std::string_view area, std::string_view code) {
  std::ifstream in(std::string(PLANDRIX_TESTS_DIR) + "/../translations/" + std::string(area) + "_" +
                   std::string(code) + ".ts");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string xml = buffer.str();
  std::vector<Message> messages;
  std::size_t at = 0;
  while (true) {
    const std::size_t context = xml.find("<context>", at);
    if (context == std::string::npos) break;
    const std::size_t context_end = xml.find("</context>", context);
    at = context;
    const std::string name = Element(xml, "name", at, context_end).value_or("");
    while (true) {
      // The tag is left open in the search so that a message with attributes matches too.
      const std::size_t message = xml.find("<message", at);
      if (message == std::string::npos || message >= context_end) break;
      at = message;
      Message m;
      m.context = name;
      // The source must be read before the translation, since at only moves forward.
      m.source = Element(xml, "source", at, context_end).value_or("");
      std::string attributes;
      m.translation = Element(xml, "translation", at, context_end, &attributes).value_or("");
      m.finished = attributes.find("type=") == std::string::npos;
      messages.push_back(std::move(m));
    }
    at = context_end;
  }
  return messages;
}

const std::map<std::string, std::string>& Layout(Language language) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const auto kTables = [] {
    std::map<Language, std::map<std::string, std::string>> tables;
    for (Language l : {Language::English, Language::French}) {
      // A source found in two contexts keeps the later translation, and unfinished messages are
      // entered too.
      for (const Message& m : Read("layout", LanguageCode(l))) tables[l][m.source] = m.translation;
    }
    return tables;
  }();
  // A language without a table, such as Arabic, gets this empty map.
  static const std::map<std::string, std::string> kNone;
  const auto it = kTables.find(language);
  return it == kTables.end() ? kNone : it->second;
}

std::optional<std::string> LayoutTranslation(std::string_view source, Language language) {
  const auto& table = Layout(language);
  const auto it = table.find(std::string(source));
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace plandrix::tsfile
